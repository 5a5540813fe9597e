#!/usr/bin/env bash
# Installs what building, running and testing Glimmerpage needs on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  qt6-declarative-dev qt6-qpa-plugins libqt6svg6
  libfluidsynth-dev timgm6mb-soundfont flite1-dev fonts-liberation
  pulseaudio pulseaudio-utils
  dpkg-dev file
)
test_packages=(
  xvfb xauth xdotool x11-utils x11-apps imagemagick xclip openbox
  sox poppler-utils dbus at-spi2-core python3 python3-pyatspi desktop-file-utils
  clang libclang-rt-14-dev
  appstream
)
want=("${packages[@]}")
[ "${1:-}" = "--with-tests" ] && want+=("${test_packages[@]}")
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
