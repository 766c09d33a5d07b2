#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL on loopback and
# runs every test (CTest). Set SANITIZE=1 for AddressSanitizer + UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/deps.sh"
extra=()
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
  extra+=(-DTESOURARIA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
fi
bash "$root/tools/build.sh" "${extra[@]}"
build="${BUILD_DIR:-$root/build}"
pgdir="$(mktemp -d /tmp/tes-pg.XXXXXX)"
trap 'bash "$root/tools/pg-cluster.sh" stop "$pgdir"; rm -rf "$pgdir"' EXIT
TESOURARIA_PG_URL="$(bash "$root/tools/pg-cluster.sh" start "$pgdir")"
export TESOURARIA_PG_URL QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
