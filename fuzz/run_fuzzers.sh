#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a while, niced, one at a time.
# usage: fuzz/run_fuzzers.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# Each starts from its committed seeds and regressions, plus the examples and the shared corpus
# when present; what it learns is kept in BUILD_DIR/fuzz-corpus/, anything that fails in
# BUILD_DIR/fuzz-artifacts/. Exits non-zero when a target finds a crash, leak, OOM or timeout.
#
# Each target fuzzes in one process for its whole budget, so the seeds are read once and every
# second goes to new inputs (fork mode replayed the corpus in every job: about a tenth of the
# executions). libFuzzer's timeout is wall-clock time, and a niced fuzzer on a busy machine can wait
# seconds for the processor; a timeout ends the process, so it is judged at once: when its input
# takes under a second of processor time on its own (the instrumented target's start-up not
# counted), it was the machine's load, the input is kept aside under load-timeouts/ and the target
# goes on for the rest of its budget. A real hang, a crash, a leak or running out of memory fails
# the run.
set -uo pipefail

build=$(cd "$1" && pwd)
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=/dev/null
source "$build/fuzz/fuzz_targets.sh"
[ $# -gt 0 ] && FUZZ_TARGETS=("$@")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# Processor seconds (user + system) that a run of the target on one input takes.
cpu_seconds() {
  local times
  times=$(mktemp)
  /usr/bin/time -f '%U %S' -o "$times" "$1" "$2" >/dev/null 2>&1
  awk '{printf "%.2f", $1 + $2}' "$times"
  rm -f "$times"
}

# The same, less the target's start-up (sanitizers, sandbox): what the input itself costs.
input_seconds() {
  local empty base all
  empty=$(mktemp)
  base=$(cpu_seconds "$1" "$empty")
  all=$(cpu_seconds "$1" "$2")
  rm -f "$empty"
  awk -v a="$all" -v b="$base" 'BEGIN { d = a - b; printf "%.2f", d < 0 ? 0 : d }'
}

# The whole run is one function, read in full before it starts: editing this file meanwhile is safe.
main() {
  status=0
  for target in "${FUZZ_TARGETS[@]}"; do
    exe="$build/fuzz/fuzz_$target"
    work="$build/fuzz-corpus/$target"
    artifacts="$build/fuzz-artifacts/$target"
    log="$build/fuzz-logs/$target.log"
    mkdir -p "$work" "$artifacts/load-timeouts" "$(dirname "$log")"
    flags_var="FUZZ_FLAGS_$target"
    inputs_var="FUZZ_INPUTS_$target"
    inputs=("$source_dir/fuzz/seeds/$target" "$source_dir/fuzz/regressions/$target")
    for dir in ${!inputs_var}; do [ -d "$dir" ] && inputs+=("$dir"); done
    : >"$log"
    rc=0
    executions=0
    deadline=$((SECONDS + seconds))
    # Bounded by the budget: every round but the last ends in a load timeout, ten seconds at least.
    while [ $rc -eq 0 ] && [ $((deadline - SECONDS)) -gt 0 ]; do
      # shellcheck disable=SC2086
      nice -n 19 "$exe" -max_total_time=$((deadline - SECONDS)) -timeout=10 -rss_limit_mb=512 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" ${!flags_var} "$work" "${inputs[@]}" >>"$log" 2>&1
      rc=$?
      done_now=$(grep -E '^stat::number_of_executed_units:' "$log" | tail -n1 | awk '{print $2}')
      executions=$((executions + ${done_now:-0}))
      sed -i 's/^stat::number_of_executed_units:/stat::counted_executed_units:/' "$log"
      slow_seen=0
      for slow in "$artifacts"/timeout-*; do
        [ -e "$slow" ] || continue
        slow_seen=1
        cpu=$(input_seconds "$exe" "$slow")
        if awk -v c="$cpu" 'BEGIN { exit !(c < 1) }'; then
          echo "fuzz_$target: timeout under load ($cpu s of processor time alone); kept in load-timeouts/" | tee -a "$log"
          mv "$slow" "$artifacts/load-timeouts/"
        else
          echo "fuzz_$target: $(basename "$slow") takes $cpu s of processor time alone" | tee -a "$log"
          rc=1
        fi
      done
      # libFuzzer ends a timed-out run with status 70; a load timeout lets the target go on.
      [ $rc -eq 70 ] && [ $slow_seen -eq 1 ] && rc=0
      [ $slow_seen -eq 1 ] || break
    done
    coverage=$(grep -oE 'cov: [0-9]+' "$log" | tail -n1)
    echo "fuzz_$target: exit $rc; $executions executions; ${coverage:-no coverage line}"
    if [ $rc -ne 0 ]; then
      status=1
      grep -E 'ERROR|runtime error|fuzz check failed|Test unit written|CRASH' "$log" | tail -n 20
    fi
  done
  return $status
}

main
