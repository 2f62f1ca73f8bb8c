#!/usr/bin/env bash
# Installs what is missing, builds everything (engine, desktop, tests, benchmarks) and runs every test,
# once in the C locale and once more under LC_ALL=pt_BR.UTF-8, as a town's workstation is set (numbers,
# spreadsheets, documents and messages must not depend on it; one test writes the demo town's documents
# under both locales and compares them byte for byte); then builds the engine and its tests once more
# where Qt cannot be found, and runs those, so that the engine stays free of Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${AUDESP_BUILD_DIR:-build}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs"
LC_ALL=C ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600
echo "== A suíte inteira outra vez, sob LC_ALL=pt_BR.UTF-8 =="
LC_ALL=pt_BR.UTF-8 ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600

engine="$build-engine"
cmake -S . -B "$engine" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAUDESP_DESKTOP=OFF -DAUDESP_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli
cmake --build "$engine" --parallel "$jobs"
ctest --test-dir "$engine" --output-on-failure --parallel "$jobs" --timeout 600
