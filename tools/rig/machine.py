r"""Fixture machines: a short text description turned into a Wine prefix.

The description, one directive a line; indented lines below a directive
belong to it; '#' starts a comment line:

    language ja                     en (the default) or ja: the system locale
    product C:\Program Files\Meridon\VELTA\System
                                    the product is installed with this system
                                    folder: "SYSTEM DIR" is written, the folder made
    components word excel           what the component-library stand-in reports:
                                    word excel powerpoint acrobat reader pelix,
                                    all, none, or a number (0x...)
    component-library program       where vozazozi.dll lies: program (beside
                                    linkprep.exe) or system (the product's folder)
    help-file                       the stand-in velta13.chm in the product's folder
    pelix-installer C:\PELIX\Bin    the word processor's installer stand-in
                                    pinstall.exe in this folder (may be repeated)
    vida.ini                        Vida.ini beside linkprep.exe, as indented
      [Vida]                        below (no directive: no Vida.ini)
      Lang=JPN
    registry                        values in the 32-bit view; a line starting
      HKLM\SOFTWARE\Some\Key        with a hive names a key, the lines after it
        Name = text                 its values: text, or dword:N (decimal or 0x);
        Count = dword:0x10          @ names the default value; a key without
      HKCU\SOFTWARE\Empty\Key       values is made empty
    folder C:\Some\Folder           an empty folder
    file C:\Some\File.txt hidden readonly
      the file's lines              a file with optional content and attributes

linkprep.exe always lies in C:\Program Files\Meridon\LinkPrep. APPDATA is the
user's application-data folder, as Wine names it after the user.
"""
import getpass
import shutil
from dataclasses import dataclass, field
from pathlib import Path

from . import wine
from .paths import HELP_FILE, LINKPREP_EXE, PINSTALL_EXE, VOZAZOZI_DLL

PROGRAM_FOLDER = r"C:\Program Files\Meridon\LinkPrep"
PROGRAM_EXE = PROGRAM_FOLDER + r"\linkprep.exe"
APPDATA = rf"C:\users\{getpass.getuser()}\AppData\Roaming"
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
HIVES = {
    "HKLM": "HKEY_LOCAL_MACHINE",
    "HKCU": "HKEY_CURRENT_USER",
    "HKCR": "HKEY_CLASSES_ROOT",
    "HKU": "HKEY_USERS",
}
# Vida.ini is read as an ANSI file in the system code page.
INI_ENCODINGS = {"en": "cp1252", "ja": "cp932"}


class DescriptionError(ValueError):
    pass


@dataclass
class RegistryValue:
    key: str
    name: str | None  # None: the key alone, without a value
    data: str | int | None = None  # an int is a DWORD


@dataclass
class FileEntry:
    path: str
    lines: list[str] | None
    attributes: list[str]


@dataclass
class Description:
    language: str = "en"
    product_folder: str | None = None
    components: int | None = None
    component_library: str | None = None
    help_file: bool = False
    pelix_installer_folders: list[str] = field(default_factory=list)
    vida_ini: list[str] | None = None
    registry: list[RegistryValue] = field(default_factory=list)
    folders: list[str] = field(default_factory=list)
    files: list[FileEntry] = field(default_factory=list)

    def all_registry_values(self) -> list[RegistryValue]:
        values = list(self.registry)
        if self.product_folder is not None:
            values.append(RegistryValue(SYSTEM_INFO_KEY, "SYSTEM DIR", self.product_folder))
        if self.components is not None:
            values.append(RegistryValue(COMPONENTS_KEY, "Installed", self.components))
        return values

    def all_folders(self) -> list[str]:
        return self.folders + ([self.product_folder] if self.product_folder else [])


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
        name, data = name.strip(), data.strip()
        if data.startswith("dword:"):
            values.append(RegistryValue(key, name, _number(data[len("dword:"):])))
        else:
            values.append(RegistryValue(key, name, data))
    return values


def _file(argument: str, body: list[str]) -> FileEntry:
    words = argument.split(" ")
    attributes = []
    while words and words[-1] in FILE_ATTRIBUTES:
        attributes.insert(0, words.pop())
    return FileEntry(" ".join(words), _dedented(body) if body else None, attributes)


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
            if argument not in ("program", "system"):
                raise DescriptionError(f"component-library is program or system: {argument}")
            description.component_library = argument
        elif directive == "help-file":
            description.help_file = True
        elif directive == "pelix-installer":
            description.pelix_installer_folders.append(argument)
        elif directive == "vida.ini":
            description.vida_ini = _dedented(body) if body else []
        elif directive == "registry":
            description.registry += _registry(body)
        elif directive == "folder":
            description.folders.append(argument)
        elif directive == "file":
            description.files.append(_file(argument, body))
        else:
            raise DescriptionError(f"unknown directive: {directive}")
    return description


def _reg_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def reg_file(values: list[RegistryValue]) -> str:
    """The values as one .reg file, grouped by key in the order first named."""
    keys: dict[str, list[RegistryValue]] = {}
    for value in values:
        hive, _, rest = value.key.partition("\\")
        keys.setdefault(HIVES.get(hive.upper(), hive) + "\\" + rest, []).append(value)
    out = ["Windows Registry Editor Version 5.00", ""]
    for key, key_values in keys.items():
        out.append(f"[{key}]")
        for value in (value for value in key_values if value.name is not None):
            name = "@" if value.name == "@" else _reg_string(value.name)
            data = (f"dword:{value.data:08x}" if isinstance(value.data, int)
                    else _reg_string(value.data))
            out.append(f"{name}={data}")
        out.append("")
    return "\r\n".join(out)


def _copy_into(prefix: wine.Prefix, source: Path, windows_folder: str) -> None:
    folder = prefix.unix_path(windows_folder)
    folder.mkdir(parents=True, exist_ok=True)
    shutil.copy2(source, folder / source.name)


def _program_files(description: Description, prefix: wine.Prefix) -> None:
    """The program, and the stand-ins of the product's files that it uses."""
    # A machine for a stand-in alone works before linkprep.exe is built.
    if LINKPREP_EXE.exists():
        _copy_into(prefix, LINKPREP_EXE, PROGRAM_FOLDER)
    if description.vida_ini is not None:
        ini = prefix.unix_path(PROGRAM_FOLDER + r"\Vida.ini")
        ini.write_bytes("".join(line + "\r\n" for line in description.vida_ini)
                        .encode(INI_ENCODINGS[description.language]))
    if description.component_library == "program":
        _copy_into(prefix, VOZAZOZI_DLL, PROGRAM_FOLDER)
    elif description.component_library == "system":
        if not description.product_folder:
            raise DescriptionError("component-library system needs a product folder")
        _copy_into(prefix, VOZAZOZI_DLL, description.product_folder)
    if description.help_file:
        if not description.product_folder:
            raise DescriptionError("help-file needs a product folder")
        _copy_into(prefix, HELP_FILE, description.product_folder)
    for folder in description.pelix_installer_folders:
        _copy_into(prefix, PINSTALL_EXE, folder)


def apply(description: Description, prefix: wine.Prefix, window_manager: bool = True) -> None:
    """Lays the description onto a fresh prefix whose server is running.
    Without a window manager on the screen, Wine is told not to wait for one:
    it would wait 2 s for each window that is hidden or goes."""
    _program_files(description, prefix)
    for folder in description.all_folders():
        prefix.unix_path(folder).mkdir(parents=True, exist_ok=True)
    for file in description.files:
        target = prefix.unix_path(file.path)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes("".join(line + "\r\n" for line in file.lines or [])
                           .encode(INI_ENCODINGS[description.language]))
    values = description.all_registry_values()
    if not window_manager:
        values.append(RegistryValue(r"HKCU\Software\Wine\X11 Driver", "Managed", "N"))
    if values:
        prefix.import_registry(reg_file(values))
    # One attribute a run, read-only last: Wine's attrib given +h and +r
    # together keeps only the read-only one.
    for file in description.files:
        for name in sorted(file.attributes, key=lambda name: name == "readonly"):
            prefix.run(["attrib", FILE_ATTRIBUTES[name], file.path], check=True)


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
