# The Debian packages Korvani builds and tests with, and a helper that installs the missing ones
# (apt-get, non-interactive, with sudo when not root). Sourced by the scripts at the root.

KORVANI_BUILD_PACKAGES=(cmake g++ libcli11-dev zlib1g-dev qt6-base-dev fonts-ipafont-gothic
  qt6-translations-l10n help2man)
KORVANI_TEST_PACKAGES=("${KORVANI_BUILD_PACKAGES[@]}" libgtest-dev libbenchmark-dev
  desktop-file-utils appstream dpkg-dev xvfb xauth parallel
  xdotool at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-x11)

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
