r"""Fixture machines: a short text description turned into a Wine prefix.

A machine is 64-bit Windows: the program and the products it serves are
32-bit, so they lie in C:\Program Files (x86) and see the 32-bit view of the
machine's registry, which is where the description's keys go.

The description, one directive a line; indented lines below a directive
belong to it; '#' starts a comment line:

    language ja                     en (the default) or ja: the system locale
    product C:\Program Files (x86)\Meridon\VELTA\System
                                    the product is installed with this system
                                    folder: "SYSTEM DIR" is written, the folder made
    components word excel           what the component-library stand-in reports:
                                    word excel powerpoint acrobat reader pelix,
                                    all, none, or a number (0x...)
    component-library program       where vozazozi.dll lies: program (beside
                                    linkprep.exe), system (the product's folder)
                                    or windows (the system folder a 32-bit
                                    program is given, C:\windows\syswow64)
    help-file                       the stand-in velta13.chm in the product's folder
    pelix-installer C:\PELIX\Bin    the word processor's installer stand-in
                                    pinstall.exe in this folder (may be repeated)
    office 11 word excel            Office 11 (2003) with these of word excel
                                    powerpoint, as its installer leaves it: the
                                    InstallRoot keys of Office and each application
                                    naming the Office folder in C:\Program Files
                                    (x86)\Microsoft Office, that folder, Word's
                                    STARTUP and Excel's XLSTART in it
    profiles old Alice Bob          the profile layout, new (the default: C:\users
                                    with Default, Public, the links All Users and
                                    Default User) or old (C:\Documents and Settings
                                    with All Users and Default User), and the other
                                    users' profiles; profiles.py tells more
    vida.ini                        Vida.ini beside linkprep.exe, as indented
      [Vida]                        below (no directive: no Vida.ini)
      Lang=JPN
    registry                        values; a line starting with a hive names a
      HKLM\SOFTWARE\Some\Key        key, the lines after it its values: text,
        Name = text                 expand:text (REG_EXPAND_SZ), or dword:N
        Count = dword:0x10          (decimal or 0x); @ names the default value; a
      HKCU\SOFTWARE\Empty\Key       key without values is made empty
    drive D                         another fixed disk, D: (its folder in the prefix)
    folder C:\Some\Folder           an empty folder
    link C:\Some\Link C:\Target      a link to a folder (made when missing), as a
                                    junction would be: Wine lists it as a folder
                                    with FILE_ATTRIBUTE_REPARSE_POINT; or to a
                                    file of the description, which Wine shows as
                                    that file; on any drive of the machine
    file C:\Some\File.txt hidden readonly
      the file's lines              a file with optional content and attributes
    plant C:\Some\Folder version.dll userenv.dll
                                    the planted-DLL stand-in plant.dll under each
                                    of these names in the folder (made when
                                    missing): loaded, it leaves a marker beside
                                    itself, NAME.loaded-by-PROGRAM

linkprep.exe always lies in C:\Program Files (x86)\Meridon\LinkPrep. APPDATA
is the user's application-data folder in the new layout, as Wine names the user.
"""
import os
import re
from dataclasses import dataclass, field
from pathlib import Path

from . import profiles, wine
from .paths import HELP_FILE, LINKPREP_EXE, PINSTALL_EXE, PLANT_DLL, VOZAZOZI_DLL
from .registry_file import HIVES, ExpandString, RegistryValue, reg_file

PROGRAM_FILES = r"C:\Program Files (x86)"
PROGRAM_FOLDER = PROGRAM_FILES + r"\Meridon\LinkPrep"
PROGRAM_EXE = PROGRAM_FOLDER + r"\linkprep.exe"
# The system folder as a 32-bit program reaches it in a 64-bit machine.
WINDOWS_SYSTEM_FOLDER = r"C:\windows\syswow64"
APPDATA = profiles.app_data()
SYSTEM_INFO_KEY = r"HKLM\SOFTWARE\Meridon\VELTA\V13.0\SYSTEM INFO"
COMPONENTS_KEY = r"HKLM\SOFTWARE\LinkPrepStandIns\Components"

COMPONENT_FLAGS = {
    "word": 0x800000,
    "excel": 0x1000000,
    "powerpoint": 0x2000000,
    "acrobat": 0x4000000,
    "reader": 0x8000000,
    "pelix": 0x10000000,
}
FILE_ATTRIBUTES = {"hidden": "+h", "readonly": "+r", "system": "+s"}
# Vida.ini is read as an ANSI file in the system code page.
INI_ENCODINGS = {"en": "cp1252", "ja": "cp932"}

# Office's folder in Microsoft Office by major version, as its installer
# names it; the applications' names in its keys; the start-up folders it
# makes there for Word and Excel.
OFFICE_FOLDERS = {8: "Office", 9: "Office", 10: "Office10", 11: "OFFICE11", 12: "Office12"}
OFFICE_APPLICATIONS = {"word": "Word", "excel": "Excel", "powerpoint": "PowerPoint"}
OFFICE_STARTUP_FOLDERS = {"word": "STARTUP", "excel": "XLSTART"}


class DescriptionError(ValueError):
    pass


@dataclass
class FileEntry:
    path: str
    lines: list[str] | None
    attributes: list[str]


def office_folder(version: int) -> str:
    """Where Office of that major version is installed, without a trailing \\."""
    return PROGRAM_FILES + "\\Microsoft Office\\" + OFFICE_FOLDERS.get(version, f"Office{version}")


@dataclass
class Office:
    version: int
    applications: list[str]

    def registry_values(self) -> list[RegistryValue]:
        path = office_folder(self.version) + "\\"
        return [RegistryValue(rf"HKLM\Software\Microsoft\Office\{self.version}.0\{name}"
                              r"\InstallRoot", "Path", path)
                for name in ["Common"] + [OFFICE_APPLICATIONS[app] for app in self.applications]]

    def folders(self) -> list[str]:
        folder = office_folder(self.version)
        return [folder] + [folder + "\\" + OFFICE_STARTUP_FOLDERS[app]
                           for app in self.applications if app in OFFICE_STARTUP_FOLDERS]


@dataclass
class Description:
    language: str = "en"
    product_folder: str | None = None
    components: int | None = None
    component_library: str | None = None
    help_file: bool = False
    pelix_installer_folders: list[str] = field(default_factory=list)
    offices: list[Office] = field(default_factory=list)
    profile_layout: str = "new"
    other_profiles: list[str] = field(default_factory=list)
    vida_ini: list[str] | None = None
    registry: list[RegistryValue] = field(default_factory=list)
    folders: list[str] = field(default_factory=list)
    drives: list[str] = field(default_factory=list)
    links: list[tuple[str, str]] = field(default_factory=list)
    files: list[FileEntry] = field(default_factory=list)
    plants: list[tuple[str, list[str]]] = field(default_factory=list)

    def all_registry_values(self) -> list[RegistryValue]:
        values = [value for office in self.offices for value in office.registry_values()]
        values += self.registry
        if self.product_folder is not None:
            values.append(RegistryValue(SYSTEM_INFO_KEY, "SYSTEM DIR", self.product_folder))
        if self.components is not None:
            values.append(RegistryValue(COMPONENTS_KEY, "Installed", self.components))
        return values

    def all_folders(self) -> list[str]:
        folders = [folder for office in self.offices for folder in office.folders()]
        return folders + self.folders + ([self.product_folder] if self.product_folder else [])


def _blocks(text: str):
    """(directive line, indented body lines) pairs."""
    blocks = []
    for raw in text.splitlines():
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if raw[0] in " \t":
            if not blocks:
                raise DescriptionError(f"indented line without a directive: {raw.strip()}")
            blocks[-1][1].append(raw)
        else:
            blocks.append((raw.strip(), []))
    return blocks


def _dedented(lines: list[str]) -> list[str]:
    indent = min(len(line) - len(line.lstrip()) for line in lines)
    return [line[indent:].rstrip() for line in lines]


def _number(text: str) -> int:
    return int(text, 0)


def _components(words: list[str]) -> int:
    mask = 0
    for word in words:
        if word == "all":
            mask |= sum(COMPONENT_FLAGS.values())
        elif word == "none":
            pass
        elif word in COMPONENT_FLAGS:
            mask |= COMPONENT_FLAGS[word]
        else:
            try:
                mask |= _number(word)
            except ValueError:
                raise DescriptionError(f"unknown component: {word}") from None
    return mask


def _office(words: list[str]) -> Office:
    if not words or not words[0].isdigit():
        raise DescriptionError(f"office needs a major version first: {' '.join(words)}")
    if len(words) < 2 or any(word not in OFFICE_APPLICATIONS for word in words[1:]):
        raise DescriptionError(f"office names its applications, of word excel powerpoint: "
                               f"{' '.join(words)}")
    return Office(int(words[0]), words[1:])


def _registry_data(data: str) -> str | int:
    if data.startswith("dword:"):
        return _number(data[len("dword:"):])
    if data.startswith("expand:"):
        return ExpandString(data[len("expand:"):])
    return data


def _registry(body: list[str]) -> list[RegistryValue]:
    values, key = [], None
    for line in (line.strip() for line in body):
        if line.split("\\")[0].upper() in HIVES or line.upper().startswith("HKEY_"):
            key = line
            values.append(RegistryValue(key, None))  # made even when no value follows
            continue
        if key is None:
            raise DescriptionError(f"registry value before any key: {line}")
        name, equals, data = line.partition("=")
        if not equals:
            raise DescriptionError(f"registry value without '=': {line}")
        values.append(RegistryValue(key, name.strip(), _registry_data(data.strip())))
    return values


def _file(argument: str, body: list[str]) -> FileEntry:
    words = argument.split(" ")
    attributes = []
    while words and words[-1] in FILE_ATTRIBUTES:
        attributes.insert(0, words.pop())
    return FileEntry(" ".join(words), _dedented(body) if body else None, attributes)


def _plant(argument: str) -> tuple[str, list[str]]:
    """(folder, DLL names): the names are the words after the folder, which
    may hold blanks but no name ending in .dll, .ocx or .drv."""
    words = argument.split(" ")
    first_name = next((i for i, word in enumerate(words)
                       if word.lower().endswith((".dll", ".ocx", ".drv"))), None)
    if not first_name:
        raise DescriptionError(f"plant names a folder and DLL names: {argument}")
    return " ".join(words[:first_name]), words[first_name:]


DRIVE_PATH = re.compile(r"[A-Za-z]:\\")


def _link(argument: str) -> tuple[str, str]:
    """(link, target), each a full path on a drive (paths may hold blanks:
    the target begins at the last " X:\\")."""
    starts = [match.start() for match in DRIVE_PATH.finditer(argument)
              if match.start() > 0 and argument[match.start() - 1] == " "]
    if not starts or not DRIVE_PATH.match(argument):
        raise DescriptionError(f"link names a link and its target, full paths: {argument}")
    return argument[:starts[-1] - 1], argument[starts[-1]:]


def _profiles(description: Description, words: list[str]) -> None:
    if not words or words[0] not in profiles.LAYOUTS:
        raise DescriptionError(f"profiles needs a layout, new or old: {' '.join(words)}")
    description.profile_layout = words[0]
    description.other_profiles = words[1:]


def parse(text: str) -> Description:
    description = Description()
    for line, body in _blocks(text):
        directive, _, argument = line.partition(" ")
        argument = argument.strip()
        if directive == "language":
            if argument not in wine.LOCALES:
                raise DescriptionError(f"unknown language: {argument}")
            description.language = argument
        elif directive == "product":
            description.product_folder = argument
        elif directive == "components":
            description.components = _components(argument.split())
        elif directive == "component-library":
            if argument not in ("program", "system", "windows"):
                raise DescriptionError(
                    f"component-library is program, system or windows: {argument}")
            description.component_library = argument
        elif directive == "help-file":
            description.help_file = True
        elif directive == "pelix-installer":
            description.pelix_installer_folders.append(argument)
        elif directive == "office":
            description.offices.append(_office(argument.split()))
        elif directive == "profiles":
            _profiles(description, argument.split())
        elif directive == "vida.ini":
            description.vida_ini = _dedented(body) if body else []
        elif directive == "registry":
            description.registry += _registry(body)
        elif directive == "drive":
            if len(argument) != 1 or not argument.isalpha() or argument.upper() in "CZ":
                raise DescriptionError(f"drive names a letter other than C and Z: {argument}")
            description.drives.append(argument.upper())
        elif directive == "folder":
            description.folders.append(argument)
        elif directive == "link":
            description.links.append(_link(argument))
        elif directive == "file":
            description.files.append(_file(argument, body))
        elif directive == "plant":
            description.plants.append(_plant(argument))
        else:
            raise DescriptionError(f"unknown directive: {directive}")
    return description


def _write(target: Path, data: bytes) -> None:
    """A file of the machine's own: one already there may be a hard link
    into the template, which must not change."""
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    target.write_bytes(data)


def _copy_into(prefix: wine.Prefix, source: Path, windows_folder: str) -> None:
    _write(prefix.unix_path(windows_folder + "\\" + source.name), source.read_bytes())


def _program_files(description: Description, prefix: wine.Prefix) -> None:
    """The program, and the stand-ins of the product's files that it uses."""
    # A machine for a stand-in alone works before linkprep.exe is built.
    if LINKPREP_EXE.exists():
        _copy_into(prefix, LINKPREP_EXE, PROGRAM_FOLDER)
    if description.vida_ini is not None:
        _write(prefix.unix_path(PROGRAM_FOLDER + r"\Vida.ini"),
               "".join(line + "\r\n" for line in description.vida_ini)
               .encode(INI_ENCODINGS[description.language]))
    if description.component_library == "program":
        _copy_into(prefix, VOZAZOZI_DLL, PROGRAM_FOLDER)
    elif description.component_library == "system":
        if not description.product_folder:
            raise DescriptionError("component-library system needs a product folder")
        _copy_into(prefix, VOZAZOZI_DLL, description.product_folder)
    elif description.component_library == "windows":
        _copy_into(prefix, VOZAZOZI_DLL, WINDOWS_SYSTEM_FOLDER)
    if description.help_file:
        if not description.product_folder:
            raise DescriptionError("help-file needs a product folder")
        _copy_into(prefix, HELP_FILE, description.product_folder)
    for folder in description.pelix_installer_folders:
        _copy_into(prefix, PINSTALL_EXE, folder)
    for folder, names in description.plants:
        for name in names:
            _write(prefix.unix_path(folder + "\\" + name), PLANT_DLL.read_bytes())


def _make_link(prefix: wine.Prefix, link: str, target: str) -> None:
    """A relative Unix link, so that it stays right in a cloned machine; a
    target that is not there is made a folder."""
    unix_link = prefix.unix_path(link)
    unix_link.parent.mkdir(parents=True, exist_ok=True)
    unix_target = prefix.unix_path(target)
    if not unix_target.exists():
        unix_target.mkdir(parents=True)
    os.symlink(os.path.relpath(unix_target, unix_link.parent), unix_link)


def _add_drive(prefix: wine.Prefix, letter: str) -> None:
    """A folder of the prefix as a fixed disk: Wine takes its drives from
    the links in dosdevices."""
    folder = prefix.drive(letter)
    folder.mkdir(exist_ok=True)
    (prefix.path / "dosdevices" / f"{letter.lower()}:").symlink_to(f"../{folder.name}")


def apply(description: Description, prefix: wine.Prefix, window_manager: bool = True) -> None:
    """Lays the description onto a fresh prefix whose server is running.
    Without a window manager on the screen, Wine is told not to wait for one:
    it would wait 2 s for each window that is hidden or goes."""
    for letter in description.drives:
        _add_drive(prefix, letter)
    values = profiles.lay_profiles(prefix, description.profile_layout,
                                   description.other_profiles)
    _program_files(description, prefix)
    for folder in description.all_folders():
        prefix.unix_path(folder).mkdir(parents=True, exist_ok=True)
    # A link to a file of the description is made once the file is there.
    described = {file.path.casefold() for file in description.files}
    to_files = [(link, target) for link, target in description.links
                if target.casefold() in described]
    for link, target in description.links:
        if (link, target) not in to_files:
            _make_link(prefix, link, target)
    for file in description.files:
        _write(prefix.unix_path(file.path), "".join(line + "\r\n" for line in file.lines or [])
               .encode(INI_ENCODINGS[description.language]))
    for link, target in to_files:
        _make_link(prefix, link, target)
    values += description.all_registry_values()
    if not window_manager:
        values.append(RegistryValue(r"HKCU\Software\Wine\X11 Driver", "Managed", "N"))
    if values:
        prefix.import_registry(reg_file(values))
    # One attribute a run, read-only last: Wine's attrib given +h and +r
    # together keeps only the read-only one.
    for file in description.files:
        for name in sorted(file.attributes, key=lambda name: name == "readonly"):
            prefix.run(["attrib", FILE_ATTRIBUTES[name], file.path], check=True)
    if description.profile_layout != "new" or description.drives:
        prefix.restart_server()


def build(description: Description, path: Path, display: str | None,
          window_manager: bool = True) -> wine.Prefix:
    """A running machine: cloned from the template, its server started, the
    description applied. Stop it with stop_server()."""
    prefix = wine.clone(wine.ensure_template(), path, description.language, display)
    prefix.start_server()
    try:
        apply(description, prefix, window_manager)
    except Exception:
        prefix.stop_server()
        raise
    return prefix
