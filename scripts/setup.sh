#!/usr/bin/env bash
# Installs what Pictavo Vovevar needs from Debian's packages, builds it into
# build/, then starts the program ("run") or runs the whole test suite ("test").
# Safe to run again: packages already present are not fetched twice.
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

. "$top/scripts/packages.sh"
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev chromium chromium-driver python3-selenium)

jobs=$(nproc 2>/dev/null || echo 2)

case "$mode" in
  run)
    install_packages "${build_packages[@]}"
    cmake -S . -B build -G Ninja -DPICTAVO_BUILD_TESTS=OFF
    cmake --build build -j "$jobs"
    exec ./build/pictavo
    ;;
  test)
    install_packages "${build_packages[@]}" "${test_packages[@]}"
    cmake -S . -B build -G Ninja -DPICTAVO_BUILD_TESTS=ON
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac
