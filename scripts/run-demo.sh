#!/usr/bin/env bash
# Installs what is missing, builds the program, creates the demo database when absent and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${AUDESP_BUILD_DIR:-build}
jobs=${AUDESP_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs" --target audesp audesp_demo
demo=${AUDESP_DEMO_DIR:-$PWD/demo}
if [ ! -f "$demo/KOVA.INI" ]; then
  "$build/db/audesp_demo" "$demo"
fi
exec "$build/desktop/audesp" --ini "$demo/KOVA.INI" "$@"
