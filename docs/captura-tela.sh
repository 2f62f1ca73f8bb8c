#!/usr/bin/env bash
# Takes the screenshot docs/janela-principal.png: the program on the demo database, under a virtual
# X server with a window manager (so the caption shows), captured from outside the program.
# Usage: docs/captura-tela.sh <build folder> <demo folder>
set -euo pipefail
build=${1:-build}
demo=${2:-demo}
saida="$(cd "$(dirname "$0")" && pwd)/janela-principal.png"
[ -f "$demo/KOVA.INI" ] || "$build/db/audesp_demo" "$demo"
cat > /tmp/audesp-captura.$$ <<SCRIPT
#!/usr/bin/env bash
openbox >/dev/null 2>&1 &
wm=\$!
sleep 1
"$build/desktop/audesp" --ini "$demo/KOVA.INI" ok >/dev/null 2>&1 &
programa=\$!
sleep 6
import -window root "$saida"
kill \$programa \$wm
SCRIPT
chmod +x /tmp/audesp-captura.$$
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" /tmp/audesp-captura.$$ || true
rm -f /tmp/audesp-captura.$$
echo "$saida"
