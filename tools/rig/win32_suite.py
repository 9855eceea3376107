"""Runs the win32 adapter tests under Wine on plain machines from the
template, with a screen for the window tests: the test suites whose names
contain "OnJapaneseSystem" on a Japanese system (code page 932, as the word
processor's files need), the others on an English one whose drive R: is a
removable disk. Ends with "win32: N passed, M failed"."""
import re
import subprocess
import sys

from . import display, machine, wine
from .paths import BUILD, WIN32_TESTS_EXE

TIMEOUT_SECONDS = 900
OK_LINE = re.compile(r"^\[       OK \] \S+ \(")
FAILED_LINE = re.compile(r"^\[  FAILED  \] \S+ \(")
JAPANESE_SUITES = "*OnJapaneseSystem*"
# The code page is the system's: one machine a language.
RUNS = [("en", "-" + JAPANESE_SUITES), ("ja", JAPANESE_SUITES)]
REMOVABLE_DRIVE = "r:"


def _removable_drive(prefix: wine.Prefix) -> None:
    """Drive R: on a folder of the machine, a floppy disk as Wine reports it."""
    folder = prefix.path / "removable-disk"
    folder.mkdir()
    (prefix.path / "dosdevices" / REMOVABLE_DRIVE).symlink_to(folder)
    # Wine's own setting, in the 64-bit registry view of Wine's own services,
    # which learn the drives' types as they start.
    prefix.run(["reg", "add", r"HKLM\Software\Wine\Drives", "/v", REMOVABLE_DRIVE, "/d", "floppy",
                "/f", "/reg:64"], check=True)
    prefix.stop_server()
    prefix.start_server()


def _run(language: str, gtest_filter: str, screen: str) -> tuple[str, int | None]:
    """The tests' output on a machine of the language, and their exit code
    (None when they did not end in time)."""
    out = BUILD / "win32-tests"
    prefix = machine.build(machine.Description(language=language), out / f"machine-{language}",
                           screen)
    try:
        if language == "en":
            _removable_drive(prefix)
        code = prefix.run([WIN32_TESTS_EXE, "--gtest_color=no", f"--gtest_filter={gtest_filter}"],
                          timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        code = None
    finally:
        prefix.stop_server()
    return prefix.log.read_text(encoding="utf-8", errors="replace"), code


def main() -> int:
    if not WIN32_TESTS_EXE.exists():
        print(f"win32: could not run: {WIN32_TESTS_EXE} is not built")
        return 2
    passed = failed = 0
    with wine.locked(BUILD / "win32-tests" / "run.lock"), display.xvfb() as screen:
        for language, gtest_filter in RUNS:
            output, code = _run(language, gtest_filter, screen)
            print(output, end="")
            lines = output.splitlines()
            passed += sum(1 for line in lines if OK_LINE.match(line))
            run_failed = sum(1 for line in lines if FAILED_LINE.match(line))
            if code is None:
                print(f"the tests did not end within {TIMEOUT_SECONDS} s")
                run_failed += 1
            elif code != 0 and run_failed == 0:
                print(f"the test program ended with {code} before reporting a failure")
                run_failed += 1
            failed += run_failed
    print(f"win32: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
