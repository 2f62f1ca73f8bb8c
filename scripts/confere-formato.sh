#!/usr/bin/env bash
# Fails naming each C++ source (every tree) that clang-format (the project's .clang-format) would change;
# scripts/formata.sh rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'engine/*.h' 'engine/*.cpp' 'desktop/*.h' 'desktop/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'db/demo/*.h' 'db/demo/*.cpp' 'cmake/*.cpp' | xargs -0 -r clang-format --dry-run --Werror
