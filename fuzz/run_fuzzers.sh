#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a while, niced, one at a time.
# usage: fuzz/run_fuzzers.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# Each starts from its committed seeds and regressions, plus the examples and the shared corpus
# when present; what it learns is kept in BUILD_DIR/fuzz-corpus/, anything that fails in
# BUILD_DIR/fuzz-artifacts/. Exits non-zero when a target finds a crash, leak, timeout or OOM.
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

status=0
for target in "${FUZZ_TARGETS[@]}"; do
  work="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  flags_var="FUZZ_FLAGS_$target"
  inputs_var="FUZZ_INPUTS_$target"
  inputs=("$source_dir/fuzz/seeds/$target" "$source_dir/fuzz/regressions/$target")
  for dir in ${!inputs_var}; do [ -d "$dir" ] && inputs+=("$dir"); done
  # shellcheck disable=SC2086
  nice -n 19 "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" ${!flags_var} "$work" "${inputs[@]}" >"$log" 2>&1
  rc=$?
  summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n1)
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "fuzz_$target: exit $rc, ${runs:-?} executions; ${summary:-no final stats line}"
  if [ $rc -ne 0 ]; then
    status=1
    grep -E 'ERROR|runtime error|fuzz check failed|Test unit written' "$log" | head -n 20
  fi
done
exit $status
