#!/usr/bin/env bash
# Start-up benchmark: the time from starting the editor to its window being shown and painted
# (pedals.txt loaded from a demo drive), and its peak memory, against a minimal Qt Widgets
# window of the same size, in one paired run under Xvfb.
#
# Usage: scripts/benchmark-startup.sh [RUNS]   (default 61 runs of each program: on a busy
# machine the medians of 21 moved by a tenth of the ratio from one run of the script to the next)
# Environment: BENCH_LANG (the language the programs start in, such as de_DE.UTF-8: the
# translations are read only outside English; default the caller's), BENCH_SOURCE (source
# tree, default this repository), BENCH_BUILD (build folder, default build-bench), BENCH_JOBS
# (parallel build jobs, default 2), BENCH_BASELINE (another source tree, such as a worktree of
# an earlier commit: its editor runs in the same rounds, so that before and after are measured
# interleaved), BENCH_BASELINE_BUILD (its build folder, default the build folder with
# "-baseline"), BENCH_INSTRUCTIONS=1 (also counts the instructions each program runs to its painted
# window, once, under valgrind's callgrind: a figure that hardly moves with the machine's load).
#
# Both programs, with VELMORA_BENCH_EXIT_AFTER_PAINT=1, end right after the first paint of their
# window has been handed to the X server and the server has answered a round trip (so it has
# drawn it). The clock runs from just before the program is started to its end; the peak
# memory is its maximum resident set size as the kernel reports it when it ends.
#
# The ratio compares medians. The minimal window's own time is most of what the machines and days
# differ in (95-108 ms on 16 December 2026, 31-34 ms on 4 January 2027 on the same development
# machine), so the same editor gives a higher ratio where the yardstick is faster; the editor's
# extra time per round and the instruction counts are the figures to compare across days.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-61}
source_dir=$(realpath "${BENCH_SOURCE:-.}")
build_dir=$(realpath -m "${BENCH_BUILD:-build-bench}")
jobs=${BENCH_JOBS:-2}
baseline_dir=${BENCH_BASELINE:+$(realpath "$BENCH_BASELINE")}
baseline_build=$(realpath -m "${BENCH_BASELINE_BUILD:-$build_dir-baseline}")

if ! grep -q ExitAfterFirstPaintIfAsked "$source_dir/src/app/main.cpp"; then
  echo "The editor in $source_dir does not end after its first paint" \
       "(ExitAfterFirstPaintIfAsked in src/app/main.cpp): nothing to measure." >&2
  exit 1
fi

build_editor() { # SOURCE BUILD
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target velmora-setwright minimal_window >/dev/null
}
build_editor "$source_dir" "$build_dir"
[ -z "$baseline_dir" ] || build_editor "$baseline_dir" "$baseline_build"

# Each program runs from a folder of its own; the editor's is a demo drive with a fixed
# pedals.txt, so that earlier saves on the build's demo drive do not change what is loaded.
work=$(mktemp -d)
mkdir -p "$work/drive/active" "$work/minimal"
mkdir -m 700 "$work/runtime"
cp "$build_dir/demo-drive/velmora-setwright" "$work/drive/"
cp "$source_dir/demo/active/pedals.txt" "$source_dir/demo/active/version.txt" "$work/drive/active/"
baseline_program=""
if [ -n "$baseline_dir" ]; then
  mkdir -p "$work/baseline/active"
  cp "$baseline_build/demo-drive/velmora-setwright" "$work/baseline/"
  cp "$work/drive/active/"* "$work/baseline/active/"
  baseline_program=$work/baseline/velmora-setwright
fi
cp "$build_dir/bench/startup/minimal_window" "$work/minimal/"

display=""
for n in $(seq 99 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "No free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime python3 - "$runs" "$work/drive/velmora-setwright" "$work/minimal/minimal_window" \
  "$build_dir/startup-runs.csv" ${baseline_program:+"$baseline_program"} <<'PY'
import os, statistics, sys, threading, time

runs = int(sys.argv[1])
programs = {"editor": sys.argv[2], "minimal": sys.argv[3]}
csv_path = sys.argv[4]
if len(sys.argv) > 5:
    programs["baseline"] = sys.argv[5]
env = dict(os.environ, QT_QPA_PLATFORM="xcb", VELMORA_BENCH_EXIT_AFTER_PAINT="1")
if os.environ.get("BENCH_LANG"):
    env.update(LANG=os.environ["BENCH_LANG"], LC_ALL=os.environ["BENCH_LANG"], LANGUAGE="")

def run(path):
    """Milliseconds from start to end, and the peak resident memory in KiB."""
    start = time.perf_counter_ns()
    pid = os.posix_spawn(path, [path], env)
    # A program that never ends (no paint hook) is stopped and reported.
    watchdog = threading.Timer(60, lambda: os.kill(pid, 9))
    watchdog.start()
    _, status, usage = os.wait4(pid, 0)
    end = time.perf_counter_ns()
    watchdog.cancel()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} ended with status {os.waitstatus_to_exitcode(status)}")
    return (end - start) / 1e6, usage.ru_maxrss

# Two runs of each first: font and shader caches, the page cache.
for _ in range(2):
    for path in programs.values():
        run(path)

results = {name: [] for name in programs}
for i in range(runs):
    # Rotate which program goes first, so none always runs on another's leftovers.
    names = list(programs)
    order = names[i % len(names):] + names[:i % len(names)]
    for name in order:
        results[name].append(run(programs[name]))

with open(csv_path, "w") as out:
    out.write("run,program,ms,max_rss_kib\n")
    for name, values in results.items():
        for i, (ms, rss) in enumerate(values):
            out.write(f"{i},{name},{ms:.2f},{rss}\n")

def med(name, k):
    return statistics.median(v[k] for v in results[name])

def lo(name, k):
    return min(v[k] for v in results[name])

def hi(name, k):
    return max(v[k] for v in results[name])

time_ratio = med("editor", 0) / med("minimal", 0)
rss_extra = (med("editor", 1) - med("minimal", 1)) / 1024
print(f"Start-up to first paint, Xvfb 1920x1080x24, {runs} paired runs (medians; min-max)")
print()
print("| Program | Time to painted window (ms) | Peak memory (MiB) |")
print("|---|---|---|")
labels = [("minimal", "Minimal Qt Widgets window, 1106 x 675"),
          ("editor", "Editor with demo pedals.txt")]
if "baseline" in programs:
    labels.append(("baseline", "Baseline editor (BENCH_BASELINE)"))
for name, label in labels:
    print(f"| {label} | {med(name, 0):.1f} ({lo(name, 0):.1f}-{hi(name, 0):.1f}) "
          f"| {med(name, 1) / 1024:.1f} ({lo(name, 1) / 1024:.1f}-{hi(name, 1) / 1024:.1f}) |")
print(f"| Editor against minimal | {time_ratio:.2f} x (goal <= 1.25 x) "
      f"| +{rss_extra:.1f} MiB (goal <= +10 MiB) |")
if "baseline" in programs:
    print(f"| Baseline against minimal | {med('baseline', 0) / med('minimal', 0):.2f} x "
          f"| +{(med('baseline', 1) - med('minimal', 1)) / 1024:.1f} MiB |")
print()

def paired(a, b):
    """Medians over the rounds of a's time minus b's and of a's over b's, taken in one round."""
    rounds = list(zip(results[a], results[b]))
    return (statistics.median(x[0] - y[0] for x, y in rounds),
            statistics.median(x[0] / y[0] for x, y in rounds))

extra, ratio = paired("editor", "minimal")
print(f"Per round (medians): the editor takes {extra:.1f} ms more than the minimal window "
      f"({ratio:.2f} x)")
if "baseline" in programs:
    extra, ratio = paired("editor", "baseline")
    print(f"Per round (medians): the editor takes {extra:+.1f} ms against the baseline ({ratio:.3f} x)")
print()
ok = time_ratio <= 1.25 and rss_extra <= 10
print("Goals met." if ok else "Goals NOT met.")
print(f"Every run: {csv_path}")
PY

if [ "${BENCH_INSTRUCTIONS:-0}" = 1 ]; then
  command -v valgrind >/dev/null || { echo "BENCH_INSTRUCTIONS=1 needs valgrind" >&2; exit 1; }
  echo
  echo "Instructions to the painted window (callgrind, one run each):"
  # A process forked on the way (D-Bus looking for a session bus) reports its own count too: the
  # program's is the largest.
  count() { # NAME PROGRAM
    local language=()
    [ -z "${BENCH_LANG:-}" ] || language=(LANG="$BENCH_LANG" LC_ALL="$BENCH_LANG" LANGUAGE=)
    (cd "$(dirname "$2")" && env "${language[@]}" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
      QT_QPA_PLATFORM=xcb VELMORA_BENCH_EXIT_AFTER_PAINT=1 valgrind --tool=callgrind \
      --callgrind-out-file="$work/callgrind.out" "$2" 2>&1 >/dev/null) |
      awk -v name="$1" '/Collected :/ && $NF > most {most = $NF}
                        END {printf "- %s: %.1f M\n", name, most / 1e6}'
  }
  count "Minimal window" "$work/minimal/minimal_window"
  count "Editor" "$work/drive/velmora-setwright"
  [ -z "$baseline_program" ] || count "Baseline editor" "$baseline_program"
fi
