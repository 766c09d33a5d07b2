#!/usr/bin/env bash
# Installs what is missing, builds, creates the embedded demo database in
# demo-db/ (fresh each run) and runs the main job on it headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh"
build="${BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
rm -rf "$root/demo-db"
"$build/host/tesouraria-host" init-demo "$root/demo-db"
"$build/host/tesouraria-host" --db "$root/demo-db" demo
