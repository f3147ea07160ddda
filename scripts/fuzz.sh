#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build-fuzz/ with clang, then runs
# each for SECONDS (default 60) on its seed corpus from fuzz/corpus/. New
# inputs go to build-fuzz/corpus/TARGET, crashes, leaks, time-outs and
# out-of-memory inputs to build-fuzz/artifacts/. Exits 1 when any target found
# something, after running all of them.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
seconds=${1:-60}
shift || true

. "$top/scripts/packages.sh"
install_packages "${build_packages[@]}" clang libclang-rt-14-dev

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPICTAVO_BUILD_FUZZERS=ON -DPICTAVO_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target fuzzers

# The seed folders and the extra flags of each target.
declare -A seeds=(
  [jpeg_decode_fuzzer]="jpeg"
  [picture_loader_fuzzer]="jpeg bmp png webp tiff heif"
  [bmp_decode_fuzzer]="bmp"
  [project_load_fuzzer]="project"
  [theme_colours_fuzzer]="theme"
  [ini_file_fuzzer]="ini"
  [photo_export_fuzzer]="jpeg bmp png webp tiff heif"
  [photo_caption_fuzzer]="caption jpeg"
)
declare -A flags=(
  [project_load_fuzzer]="-dict=fuzz/xml.dict"
  [theme_colours_fuzzer]="-dict=fuzz/xml.dict"
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(jpeg_decode_fuzzer picture_loader_fuzzer bmp_decode_fuzzer
  project_load_fuzzer theme_colours_fuzzer ini_file_fuzzer photo_export_fuzzer photo_caption_fuzzer)

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Qt's picture readers warn about every damaged file the fuzzers make.
export QT_LOGGING_RULES=${QT_LOGGING_RULES:-qt.gui.imageio*=false}
failed=()
for target in "${targets[@]}"; do
  [ -n "${seeds[$target]:-}" ] || { echo "unknown fuzz target: $target" >&2; exit 2; }
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seed_dirs=()
  for seed in ${seeds[$target]}; do seed_dirs+=("fuzz/corpus/$seed"); done
  echo "== $target for ${seconds} s"
  # shellcheck disable=SC2086 # the flags are words
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" ${flags[$target]:-} \
      "$corpus" "${seed_dirs[@]}" 2>"$build/$target.log"; then
    failed+=("$target")
    tail -n 60 "$build/$target.log"
  fi
  grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$build/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "fuzzing found nothing in ${#targets[@]} targets"
