#!/usr/bin/env bash
# Fails naming each source of the engine that clang-format (the project's .clang-format) would change;
# scripts/formata.sh rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'engine/*.h' 'engine/*.cpp' | xargs -0 -r clang-format --dry-run --Werror
