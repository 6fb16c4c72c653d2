#!/usr/bin/env bash
# Robustness checks: (a) the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, under an English locale, where any report fails the run; (b) every
# libFuzzer target over its seed corpus and then fuzzing for FUZZ_SECONDS (default 30) each,
# where any crash, leak, timeout or sanitizer report fails the run. Builds into build-asan/ and
# build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-30}

# --- (a) the test suite under the sanitizers ---
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVRINA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
# Under an English locale, where the main run has the C locale: the program stays Japanese
# whatever the locale says, and every test compares Japanese texts.
(cd build-asan && LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 ctest --output-on-failure -j"$jobs")

# --- (b) the fuzz targets ---
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVRINA_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_all
run_dir=$root/build-fuzz/fuzz-run
rm -rf "$run_dir"
mkdir -p "$run_dir"
failed=()
# Every fuzz/fuzz_*.cpp is a target.
for target in $(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//'); do
  # New inputs go to a scratch folder, never into the seeds of the repository.
  mkdir -p "$run_dir/$target/corpus" "$run_dir/$target/artifacts"
  echo "== $target: seed corpus, then ${fuzz_seconds} s of fuzzing"
  if ! (cd "$run_dir/$target" &&
        KOVRINA_FUZZ_SCRATCH="$run_dir/$target/scratch" "$root/build-fuzz/bin/$target" -dict="$root/fuzz/$target.dict" -max_total_time="$fuzz_seconds" \
          -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run_dir/$target/artifacts/" \
          "$run_dir/$target/corpus" "$root/fuzz/corpus/$target" >"$run_dir/$target/log" 2>&1); then
    failed+=("$target")
    tail -n 60 "$run_dir/$target/log"
  else
    grep -E "stat::number_of_executed_units|Done " "$run_dir/$target/log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $run_dir/<target>/artifacts)" >&2
  exit 1
fi
echo "robustness checks passed"
