#!/usr/bin/env bash
# Runs each fuzz target for a bounded time from its seed corpus. One line per
# target when nothing is found; otherwise the target's log, and a failure.
# Usage: run-fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)

status=0
for target in appcast version changelog displayname initext; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  log="$work/fuzz.log"
  args=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/artifacts/")
  if [ -f "$here/$target.dict" ]; then args+=(-dict="$here/$target.dict"); fi
  # New inputs go to the build tree; the seeds in the source tree stay as they are.
  if "$build/tests/fuzz/fuzz_$target" "${args[@]}" "$work/corpus" "$here/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz_$target: no findings in ${seconds} s (${runs:-?} runs)"
  else
    echo "fuzz_$target: FAILED, see $log"
    tail -n 60 "$log"
    status=1
  fi
done
exit "$status"
