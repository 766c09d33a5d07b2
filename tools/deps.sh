#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only what is missing).
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config git
      qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
      libqrencode-dev libssl-dev zlib1g-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      postgresql libpq-dev libsqlite3-dev zbar-tools poppler-utils binutils fonts-dejavu-core fonts-liberation2
      qt6-translations-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
