#!/usr/bin/env python3
"""The report catalogue's table out of a run of the bench.

Reads the JSON a run writes (--benchmark_out=run.json
--benchmark_out_format=json) and prints, as a Markdown table, every
`Report/...` and `Chart/...` row on the file and on the server: its first
page, its last page and the raw statement's whole read (ms, wall clock),
the last page against the raw read, and the peak of memory; a row over an
aim is marked, and those rows are listed under the table.

    python3 bench/cataloguetable.py run.json
"""

import argparse
import json
import sys

# The aims: the first page within a second, the whole read within 1,5x
# its raw statement, the peak under 300 MB.
FIRST_PAGE_MS = 1000
LAST_PAGE_RATIO = 1.5
PEAK_MB = 300


def number(value, digits=None):
    """A figure as the notes write it: a decimal comma, spaced thousands;
    a time under 10 ms with its hundredths."""
    if value is None:
        return ""
    if digits is None:
        digits = 2 if abs(value) < 10 else 0
    text = f"{value:,.{digits}f}"
    return text.replace(",", " ").replace(".", ",")


def row_and_engine(name):
    """The catalogue row and the engine of a benchmark's name, or None."""
    if not name.startswith(("Report/", "Chart/")):
        return None
    parts = name.split("/")
    row = "/".join(p for p in parts if ":" not in p and p != "real_time")
    server = any(p == "server:1" for p in parts)
    return row, "server" if server else "file"


def over_aims(entry, figures=False):
    """The aims the row is over, in words; with `figures`, each with the
    row's own figures."""
    if entry.get("error"):
        return ["failed: " + entry["error"]]
    over = []
    if entry["first"] is not None and entry["first"] >= FIRST_PAGE_MS:
        over.append("first page ≥ 1 s" + (f" ({number(entry['first'])} ms)" if figures else ""))
    if entry["ratio"] is not None and entry["ratio"] > LAST_PAGE_RATIO:
        over.append("last page > 1,5x raw" + (
            f" ({number(entry['last'])} ms against {number(entry['raw'])}, {number(entry['ratio'], 2)}x)"
            if figures else ""))
    if entry["peak"] is not None and entry["peak"] >= PEAK_MB:
        over.append("peak ≥ 300 MB" + (f" ({number(entry['peak'])} MB)" if figures else ""))
    return over


def entries(run):
    """The catalogue's rows of the run, in its order."""
    found = []
    for benchmark in run.get("benchmarks", []):
        if benchmark.get("run_type") == "aggregate":
            continue
        named = row_and_engine(benchmark.get("run_name", benchmark.get("name", "")))
        if named is None:
            continue
        error = benchmark.get("error_message") if benchmark.get("error_occurred") else None
        # A chart, and a report its producer makes, has no raw statement
        # of its own: its first paint is what is timed.
        raw = not named[0].startswith("Chart/") and "last_page_ratio" in benchmark
        found.append({
            "row": named[0],
            "engine": named[1],
            "first": benchmark.get("program_ms"),
            "last": benchmark.get("last_page_ms"),
            "raw": benchmark.get("raw_ms") if raw else None,
            "ratio": benchmark.get("last_page_ratio") if raw else None,
            "peak": benchmark.get("peak_mb"),
            "error": error,
        })
    return found


def table(found):
    lines = [
        "| Row | Engine | First page ms | Last page ms | Raw ms | last_page_ratio | peak_mb | Over an aim |",
        "|---|---|---:|---:|---:|---:|---:|---|",
    ]
    for e in found:
        over = over_aims(e)
        lines.append("| `{}` | {} | {} | {} | {} | {} | {} | {} |".format(
            e["row"], e["engine"], number(e["first"]), number(e["last"]), number(e["raw"]),
            number(e["ratio"], 2), number(e["peak"]), "**" + "; ".join(over) + "**" if over else ""))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("run", help="the JSON of a run of velto_bench")
    arguments = parser.parse_args()
    with open(arguments.run, encoding="utf-8") as file:
        text = file.read()
    try:
        run = json.loads(text)
    except json.JSONDecodeError:
        # A run still going, or cut short, has written its rows so far
        # but not the list's end.
        run = json.loads(text.rstrip().rstrip(",") + "\n]\n}")
    found = entries(run)
    if not found:
        sys.exit("no Report/ or Chart/ rows in " + arguments.run)
    print("\n".join(table(found)))
    over = [e for e in found if over_aims(e)]
    print()
    if not over:
        print(f"All {len(found)} rows within the aims.")
        return
    # Over the ratio alone while the whole read takes under a second: a
    # raw statement of a few rows against the layout of its page.
    quick = [e for e in over if over_aims(e) == ["last page > 1,5x raw"]
             and e["last"] is not None and e["last"] < FIRST_PAGE_MS]
    print(f"{len(over)} of {len(found)} rows over an aim:")
    for e in over:
        if e not in quick:
            print("- `{}` on the {}: {}".format(e["row"], e["engine"], "; ".join(over_aims(e, figures=True))))
    if quick:
        print()
        print(f"Over 1,5x raw alone, but read whole within a second ({len(quick)} rows): "
              + ", ".join("`{}` ({})".format(e["row"], e["engine"]) for e in quick) + ".")

if __name__ == "__main__":
    main()
