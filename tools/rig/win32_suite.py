"""Runs the win32 adapter tests under Wine on a plain machine from the
template, with a screen for the window tests. Ends with
"win32: N passed, M failed"."""
import re
import subprocess
import sys

from . import display, machine, wine
from .paths import BUILD, WIN32_TESTS_EXE

TIMEOUT_SECONDS = 900
OK_LINE = re.compile(r"^\[       OK \] \S+ \(")
FAILED_LINE = re.compile(r"^\[  FAILED  \] \S+ \(")


def main() -> int:
    if not WIN32_TESTS_EXE.exists():
        print(f"win32: could not run: {WIN32_TESTS_EXE} is not built")
        return 2
    out = BUILD / "win32-tests"
    with wine.locked(out / "run.lock"), display.xvfb() as screen:
        prefix = machine.build(machine.Description(), out / "machine", screen)
        try:
            code = prefix.run([WIN32_TESTS_EXE, "--gtest_color=no"], timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            code = None
        finally:
            prefix.stop_server()
    output = prefix.log.read_text(encoding="utf-8", errors="replace")
    print(output, end="")
    lines = output.splitlines()
    passed = sum(1 for line in lines if OK_LINE.match(line))
    failed = sum(1 for line in lines if FAILED_LINE.match(line))
    if code is None:
        print(f"the tests did not end within {TIMEOUT_SECONDS} s")
        failed += 1
    elif code != 0 and failed == 0:
        print(f"the test program ended with {code} before reporting a failure")
        failed += 1
    print(f"win32: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
