#!/usr/bin/env bash
# Formats the engine's sources with the project's .clang-format, in place: the mechanical rewrite CI
# checks (scripts/confere-formato.sh). Run it after a merge and commit the result on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'engine/*.h' 'engine/*.cpp' | xargs -0 -r clang-format -i
