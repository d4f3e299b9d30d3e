#!/usr/bin/env bash
# Installs what is missing, builds the program and QuarvBench in Release and
# runs every case; the figures go to build-bench/QuarvBench.json, the table
# to the terminal and to build-bench/QuarvBench.txt. Arguments go on to the
# benchmark (e.g. --benchmark_filter=Design). JOBS limits the parallel build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true
build="$top/build-bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" ${JOBS:+-j "$JOBS"}
# Numbers in the "C" locale; the program's window stays offscreen.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
"$build/bin/QuarvBench" --benchmark_out="$build/QuarvBench.json" --benchmark_out_format=json "$@"
/usr/bin/python3 - "$build/QuarvBench.json" <<'PY' | tee "$build/QuarvBench.txt"
import json, re, sys
runs = json.load(open(sys.argv[1]))
ctx = runs["context"]
print(f"\nQuarvBench {ctx['date']}  {ctx['num_cpus']} CPUs  load {' '.join(f'{l:.2f}' for l in ctx.get('load_avg', []))}")
print(f"{'case':34} {'time ms':>10} {'target ms':>10} {'peak MiB':>9}  verdict")
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# One row a case: its run, or the median of its repetitions.
rows = [b for b in runs["benchmarks"]
        if b.get("run_type") != "aggregate" or b.get("aggregate_name") == "median"]
def ms(b):
    return b["real_time"] * scale[b["time_unit"]]
def case(b):
    # The case and its size, without how it was repeated.
    name = b.get("run_name", b["name"]).split("/iterations:")[0]
    return re.sub(r"/repeats:\d+", "", name)
for b in rows:
    name = case(b)
    if b.get("error_occurred"):
        print(f"{name:34} {'-':>10} {'-':>10} {'-':>9}  ERROR: {b.get('error_message', '')}")
        continue
    target = b.get("target_ms")
    peak = b.get("peak_MiB")
    verdict = "-" if target is None else ("ok" if ms(b) < target else "OVER")
    print(f"{name:34} {ms(b):10.3f} {target if target is not None else '-':>10} "
          f"{f'{peak:.1f}' if peak is not None else '-':>9}  {verdict}")
# A case run at several sizes: how its time grows from one size to the next,
# beside how the size grows (equal: a cost in proportion to the work).
sized = {}
for b in rows:
    if b.get("error_occurred"):
        continue
    parts = case(b).split("/")
    if len(parts) > 1 and parts[-1].isdigit():
        sized.setdefault("/".join(parts[:-1]), []).append((int(parts[-1]), ms(b)))
for family, runs_ in sized.items():
    runs_.sort()
    steps = [f"{a}->{b}: time x{tb / ta:.2f} for size x{b / a:g}"
             for (a, ta), (b, tb) in zip(runs_, runs_[1:]) if ta > 0]
    if steps:
        print(f"growth {family}: " + ", ".join(steps))
slow = sorted((b for b in rows if not b.get("error_occurred")), key=ms, reverse=True)[:3]
print("slowest: " + ", ".join(case(b) for b in slow))
PY
