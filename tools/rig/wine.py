r"""Wine prefixes: one cached template, and cheap machines cloned from it.

A prefix is 64-bit Windows, in which 32-bit programs run (WOW64), as most
users have it: C:\Program Files (x86), and a registry whose HKLM\Software a
32-bit program sees in a view of its own. The rig writes and reads the
registry with the 32-bit regedit and reg of C:\windows\syswow64, so that it
sees what the program sees."""
import contextlib
import fcntl
import os
import shutil
import subprocess
from pathlib import Path

from . import profiles
from .paths import WINE_CACHE

LOCALES = {"en": "en_US.UTF-8", "ja": "ja_JP.UTF-8"}

# Bump when the template's recipe changes, so that cached templates are remade.
TEMPLATE_RECIPE = "linkprep-template 3 win64"

# Settings every machine shares. Wine draws the window frames itself (Xvfb has
# no window manager, and a screenshot should show the title bar), and the
# Japanese system fonts of Windows, by their English and their Japanese
# names, resolve to the IPA fonts, so that Japanese texts render instead of
# empty boxes and the proportional face keeps its width.
TEMPLATE_SETTINGS = r"""Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS UI Gothic"="IPAPGothic"
"MS Gothic"="IPAGothic"
"MS PGothic"="IPAPGothic"
"MS Mincho"="IPAMincho"
"MS PMincho"="IPAPMincho"
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"
"ＭＳ Ｐ明朝"="IPAPMincho"
"ＭＳ 明朝"="IPAMincho"
"""

# Files Wine itself rewrites in place: a machine gets its own copies, since a
# hard-linked file would carry one machine's changes into the template.
OWN_COPIES = ["system.reg", "user.reg", "userdef.reg",
              "drive_c/windows/win.ini", "drive_c/windows/system.ini"]

SYSWOW64 = r"C:\windows\syswow64"
REGEDIT_32 = SYSWOW64 + r"\regedit.exe"
REG_32 = SYSWOW64 + r"\reg.exe"


class Prefix:
    """A 64-bit Wine prefix with its language and display."""

    def __init__(self, path: Path, language: str = "en", display: str | None = None):
        self.path = Path(path)
        self.language = language
        self.display = display
        self._started: list[subprocess.Popen] = []

    @property
    def drive_c(self) -> Path:
        return self.path / "drive_c"

    def drive(self, letter: str) -> Path:
        """Where the machine keeps a drive: drive_c, or drive_d and so on for
        the drives a description adds."""
        return self.path / f"drive_{letter.lower()}"

    def unix_path(self, windows_path: str) -> Path:
        """Where a path of this machine, on drive C or another of its own
        drives, lies on the Unix side."""
        drive, _, rest = windows_path.partition(":")
        if len(drive) != 1 or not drive.isalpha() or drive.upper() == "Z":
            raise ValueError(f"not on a drive of the machine: {windows_path}")
        parts = [part for part in rest.split("\\") if part]
        return self.drive(drive).joinpath(*parts)

    def env(self) -> dict:
        env = dict(os.environ)
        locale = LOCALES[self.language]
        env.update(WINEPREFIX=str(self.path), WINEARCH="win64", WINEDEBUG="-all",
                   LANG=locale, LC_ALL=locale)
        env.pop("DISPLAY", None)
        if self.display:
            env["DISPLAY"] = self.display
        return env

    @property
    def log(self) -> Path:
        return self.path / "wine.log"

    def run(self, args: list, timeout: float = 120, check: bool = False) -> int:
        """Runs a Windows program (its Unix path or a Wine built-in) with wine and
        returns its exit code. Output goes to the machine's log, not to pipes:
        the services Wine starts inherit them and would hold them open."""
        with open(self.log, "ab") as log:
            code = subprocess.run(["wine", *map(str, args)], env=self.env(), timeout=timeout,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=log).returncode
        if check and code != 0:
            raise RuntimeError(f"{' '.join(map(str, args))} ended with {code}; see {self.log}")
        return code

    def start(self, args: list) -> subprocess.Popen:
        """Starts a Windows program and leaves it running; stop_server ends it
        if nothing else does."""
        with open(self.log, "ab") as log:
            started = subprocess.Popen(["wine", *map(str, args)], env=self.env(),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self._started.append(started)
        return started

    def import_registry(self, reg_text: str) -> None:
        """Imports a whole .reg file in one run of the 32-bit regedit."""
        reg_file = self.path / "fixture.reg"
        reg_file.write_text(reg_text, encoding="utf-16")
        self.run([REGEDIT_32, "/S", reg_file], check=True)

    def start_server(self) -> None:
        # One persistent server per machine keeps every later start cheap.
        subprocess.run(["wineserver", "-p"], env=self.env(), check=True)

    def stop_server(self) -> None:
        subprocess.run(["wineserver", "-k"], env=self.env())
        subprocess.run(["wineserver", "-w"], env=self.env())
        # Their wine processes end with the server; a stuck one is not waited for.
        for started in self._started:
            try:
                started.wait(timeout=10)
            except subprocess.TimeoutExpired:
                started.kill()
                started.wait()
        self._started.clear()

    def restart_server(self) -> None:
        """A new session, which takes the user's folders afresh."""
        self.stop_server()
        self.start_server()


@contextlib.contextmanager
def locked(lock_path: Path):
    """Holds a lock file: the work trees here are shared, and two runs must
    not build the same template or machine at once."""
    lock_path.parent.mkdir(parents=True, exist_ok=True)
    with open(lock_path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def ensure_template() -> Path:
    """The cached template prefix, made once with wineboot when missing or stale."""
    template = WINE_CACHE / "template"
    marker = template / ".linkprep-template"
    with locked(WINE_CACHE / "template.lock"):
        if marker.exists() and marker.read_text() == TEMPLATE_RECIPE:
            return template
        shutil.rmtree(template, ignore_errors=True)
        prefix = Prefix(template)
        env = prefix.env()
        # Mono and Gecko are not needed and would ask to be downloaded.
        env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
        template.mkdir(parents=True)
        with open(prefix.log, "ab") as log:
            subprocess.run(["wineboot", "-i"], env=env, check=True, stdin=subprocess.DEVNULL,
                           stdout=log, stderr=log, timeout=300)
        prefix.import_registry(TEMPLATE_SETTINGS)
        profiles.lay_new_layout(prefix)
        prefix.stop_server()
        (template / "fixture.reg").unlink()
        prefix.log.unlink()
        marker.write_text(TEMPLATE_RECIPE)
        return template


def clone(template: Path, path: Path, language: str = "en",
          display: str | None = None) -> Prefix:
    """A new machine from the template: hard links, except for what Wine rewrites."""
    path = Path(path)
    if path.exists():
        shutil.rmtree(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["cp", "-al", str(template), str(path)], check=True)
    (path / ".linkprep-template").unlink()
    for name in OWN_COPIES:
        target = path / name
        target.unlink()
        shutil.copy2(template / name, target)
    return Prefix(path, language, display)
