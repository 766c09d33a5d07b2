#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL on loopback and
# runs every test (CTest). Set SANITIZE=1 for AddressSanitizer + UBSan.
# TESOURARIA_NO_SKIP=1 (as .ci/run sets it) makes a skipped test a failure:
# the tests fail where a tool, the server or a login is missing, and any skip
# left in CTest's summary fails the run.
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
log="$(mktemp /tmp/tes-ctest.XXXXXX)"
trap 'bash "$root/tools/pg-cluster.sh" stop "$pgdir"; rm -rf "$pgdir" "$log"' EXIT
TESOURARIA_PG_URL="$(bash "$root/tools/pg-cluster.sh" start "$pgdir")"
export TESOURARIA_PG_URL QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@" | tee "$log"
if [ "${TESOURARIA_NO_SKIP:-}" = 1 ] && grep -q '(Skipped)' "$log"; then
  echo "TESOURARIA_NO_SKIP=1: the skipped tests above count as failures" >&2
  exit 1
fi
