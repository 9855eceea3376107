"""The benchmark's table, in Markdown so that it can be shown as it is."""
import statistics

from rig.paths import LINKPREP_EXE

from .suite import Bench, Case, ratio


def _ms(value: float | None) -> str:
    return "—" if value is None else f"{value:.1f}"


def _ratio(value: float | None) -> str:
    return "—" if value is None else f"{value:.2f}"


def _row(bench: Bench, case: Case) -> str:
    times = case.milliseconds()
    median = statistics.median(times) if times else None
    floor = bench.cases.get(case.floor) if case.floor else None
    empty = bench.cases.get("empty")
    to_empty = None
    if empty and not case.visible and case is not empty:
        to_empty = ratio(case, empty) if _same_group(bench, case, empty) else None
    return (f"| {case.label} | {_ms(median)} | {_ms(min(times, default=None))} | "
            f"{_ms(max(times, default=None))} | {floor.label if floor else '—'} | "
            f"{_ratio(ratio(case, floor) if floor else None)} | {_ratio(to_empty)} |")


def _same_group(bench: Bench, a: Case, b: Case) -> bool:
    return any(a in group.cases() and b in group.cases() for group in bench.groups)


def table(bench: Bench) -> list[str]:
    lines = ["| figure | median ms | min | max | floor | ratio to floor | ratio to empty |",
             "| --- | ---: | ---: | ---: | --- | ---: | ---: |"]
    for group in bench.groups:
        lines.append(f"| **{group.title}** | | | | | | |")
        lines += [_row(bench, case) for case in group.cases()]
    return lines


def _mib(kib: float) -> str:
    return f"{kib / 1024:.1f} MiB"


def memory_and_size(bench: Bench) -> list[str]:
    lines = []
    peaks = {key: statistics.median(values) for key, values in bench.peaks.items() if values}
    if "linkprep-W" in peaks and "empty" in peaks:
        shown = [f"{bench.cases[key].label} {_mib(peaks[key])}" for key in peaks]
        extra = peaks["linkprep-W"] - peaks["empty"]
        lines.append(f"peak memory (median of {len(bench.peaks['empty'])}): " + "; ".join(shown) +
                     f". -W over the empty program: {'+' if extra >= 0 else '-'}{_mib(abs(extra))}")
    if LINKPREP_EXE.exists():
        size = LINKPREP_EXE.stat().st_size
        lines.append(f"linkprep.exe: {size:,} bytes ({size / 1024:.0f} KiB)")
    return lines


def warnings(bench: Bench) -> list[str]:
    return [f"note: {text}" + (f" ({count} runs)" if count > 1 else "")
            for text, count in bench.warnings.items()]
