#!/usr/bin/env bash
# Installs what Pictavo Vovevar needs from Debian's packages, builds it into
# build/, then starts the program ("run") or runs the whole test suite ("test").
# Safe to run again: packages already present are not fetched twice.
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  libjpeg62-turbo-dev libpugixml-dev
)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev chromium chromium-driver python3-selenium)

install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

case "$mode" in
  run)
    install_packages "${packages[@]}"
    cmake -S . -B build -G Ninja -DPICTAVO_BUILD_TESTS=OFF
    cmake --build build -j "$jobs"
    exec ./build/pictavo
    ;;
  test)
    install_packages "${packages[@]}" "${test_packages[@]}"
    cmake -S . -B build -G Ninja -DPICTAVO_BUILD_TESTS=ON
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac
