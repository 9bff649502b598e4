#!/usr/bin/env bash
# Installs what building, running and testing Kestrune needs on Debian 12.
# Safe to run again: apt skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libqt6svg6 qt6-qpa-plugins libgl-dev qt6-base-private-dev
  libglib2.0-dev libglib2.0-bin libicu-dev libxcb1-dev desktop-file-utils xdg-utils shared-mime-info
  libgtest-dev libgmock-dev googletest
  dbus xvfb xauth x11-utils trayer xdotool openssl
  fonts-noto-color-emoji fonts-noto-cjk at-spi2-core gsettings-desktop-schemas python3-pyatspi
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
