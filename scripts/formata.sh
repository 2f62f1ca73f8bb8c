#!/usr/bin/env bash
# Formats every C++ tree (engine, desktop, tests, benchmarks, the demo builder) with the project's .clang-format, in place: the mechanical rewrite CI
# checks (scripts/confere-formato.sh). Run it after a merge and commit the result on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'engine/*.h' 'engine/*.cpp' 'desktop/*.h' 'desktop/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'db/demo/*.h' 'db/demo/*.cpp' 'cmake/*.cpp' | xargs -0 -r clang-format -i
