#!/usr/bin/env bash
# Gives every include of a desktop header the prefix of its tree ("common/TelaQt.h" becomes
# "desktop/common/TelaQt.h"), in the desktop's and the tests' sources, so that an include says which
# tree it reads; engine headers keep their folder ("common/Texto.h"). Idempotent: run it again after
# a merge brings new includes, and commit the result on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- 'desktop/*.h' 'desktop/*.cpp' 'tests/*.h' 'tests/*.cpp' | python3 -c '
import os, re, sys
inclusao = re.compile(r"^(\s*#\s*include\s*\")([^\"]+)(\".*)$")
for arquivo in sys.stdin.read().split("\0"):
    if not arquivo:
        continue
    with open(arquivo, encoding="utf-8") as f:
        linhas = f.read().split("\n")
    mudou = False
    for i, linha in enumerate(linhas):
        m = inclusao.match(linha)
        if not m or m.group(2).startswith("desktop/"):
            continue
        if "/" in m.group(2) and os.path.isfile(os.path.join("desktop", m.group(2))):
            linhas[i] = m.group(1) + "desktop/" + m.group(2) + m.group(3)
            mudou = True
    if mudou:
        with open(arquivo, "w", encoding="utf-8") as f:
            f.write("\n".join(linhas))
'
