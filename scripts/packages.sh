# Sourced by the set-up and fuzzing scripts: installs the Debian packages
# named as arguments that are not installed yet, as root or through sudo.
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

# What every build of the program needs.
build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  libjpeg62-turbo-dev libpugixml-dev liblcms2-dev
)
