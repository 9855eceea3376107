"""tools/bench: see the usage text below."""
import argparse
import os
import platform
import subprocess
import sys
import time

from rig import display, wine
from rig.paths import BUILD, LINKPREP_EXE

from . import bench_machine, programs, report, suite, trace

OUT = BUILD / "bench"
DEFAULT_ROUNDS = 11
DEFAULT_PROFILES = [100, 1000, 10000]
DEFAULT_TRACE_RUNS = 5

USAGE = """Times linkprep.exe against floor programs that do only what each run must,
side by side on one warm Wine machine, and prints each figure with its ratio to
its floor (median of the ratios of runs made in the same round). A benchmark:
nothing is asserted. --trace instead traces where the time of linkprep.exe -W
and of the dialog's start goes (DLL loads, DLL start-up, the program's steps)."""


def arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="tools/bench", description=USAGE)
    parser.add_argument("--runs", type=int, help=f"rounds of every figure (default "
                        f"{DEFAULT_ROUNDS}); with --trace, traced runs (default {DEFAULT_TRACE_RUNS})")
    parser.add_argument("--profiles", default=",".join(map(str, DEFAULT_PROFILES)),
                        help="user profile counts for U-All, comma-separated "
                             "(default %(default)s; empty: none)")
    parser.add_argument("--english", action="store_true",
                        help="an English machine (default: Japanese)")
    parser.add_argument("--trace", action="store_true", help="trace instead of timing")
    return parser.parse_args(argv)


def header(language: str, rounds: int) -> list[str]:
    wine_version = subprocess.run(["wine", "--version"], capture_output=True,
                                  text=True).stdout.strip()
    return [f"machine: Word 2003, {'English' if language == 'en' else 'Japanese'}; "
            f"{wine_version}; {platform.machine()}, {len(os.sched_getaffinity(0))} cores; "
            f"{rounds} rounds"]


def main(argv: list[str]) -> int:
    options = arguments(argv)
    missing = programs.missing() + ([] if LINKPREP_EXE.exists() else [LINKPREP_EXE.name])
    if missing:
        print(f"not built: {', '.join(missing)} (build the win32 preset first)")
        return 1
    language = "en" if options.english else "ja"
    started = time.monotonic()
    with wine.locked(OUT / "run.lock"), display.xvfb() as screen:
        prefix = bench_machine.prepare(OUT / "machine", language, screen)
        try:
            if options.trace:
                lines = trace.run(prefix, language, options.runs or DEFAULT_TRACE_RUNS,
                                  OUT / "trace")
            else:
                rounds = options.runs or DEFAULT_ROUNDS
                counts = [int(word) for word in options.profiles.split(",") if word.strip()]
                bench = suite.Bench(prefix, language)
                suite.run_all(bench, rounds, counts)
                lines = (header(language, rounds) + [""] + report.table(bench) + [""] +
                         report.memory_and_size(bench) + report.warnings(bench))
        finally:
            prefix.stop_server()
    print("\n".join(lines))
    print(f"\n(took {time.monotonic() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
