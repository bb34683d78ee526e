#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and measures with. Idempotent and quiet when
# all of them are present; runs apt-get update only when something must be installed.
# binutils: nm for the export test; fonts-dejavu-core: text on the offscreen platform;
# valgrind: the instruction count of `make bench`; libssl-dev: the emulated device's certificates.
# lld: the linker (much faster relinks than the default one).
# libkdsoap-dev: SOAP 1.2 client and server for ONVIF devices.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config binutils
  qtbase5-dev qttools5-dev qttools5-dev-tools
  libqcustomplot-dev libqrencode-dev libxlsxwriter-dev libkf5archive-dev python3-openpyxl
  fonts-dejavu-core valgrind ccache ninja-build lld
  libssl-dev libkdsoap-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
