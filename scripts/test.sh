#!/usr/bin/env bash
# Installs what is missing, builds everything (engine, desktop, tests, benchmarks) and runs every test,
# once in the C locale and once more under LC_ALL=pt_BR.UTF-8, as a town's workstation is set (numbers,
# spreadsheets, documents and messages must not depend on it; one test writes the demo town's documents
# under both locales and compares them byte for byte); then builds the engine and its tests once more
# where Qt cannot be found, and runs those, so that the engine stays free of Qt. Between the two, the
# whole suite runs once more with its databases on a Firebird 3 server (see servidor_firebird), as a
# town whose suite database sits on a server runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${AUDESP_BUILD_DIR:-build}
jobs=${AUDESP_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# The same optimised code as RelWithDebInfo, without its debug information: with it the two build
# folders take about 11 GB, which a CI machine's disk may not have; without it, a fraction of that.
sem_depuracao=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG")

cmake -S . -B "$build" -G Ninja "${sem_depuracao[@]}"
cmake --build "$build" --parallel "$jobs"
LC_ALL=C ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600
echo "== A suíte inteira outra vez, sob LC_ALL=pt_BR.UTF-8 =="
LC_ALL=pt_BR.UTF-8 ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600

# The Firebird 3 server of this machine for the tests (firebird3.0-server, started by its init
# script). It keeps its lock files apart from the embedded engine's (FIREBIRD_LOCK): those of
# /tmp/firebird belong to the user who runs the tests, whom the server's user cannot read. SYSDBA
# gets a password of this run alone, set in the server's security database before it starts, and the
# server stops when the script ends.
fb_init=/etc/init.d/firebird3.0
servidor_firebird() {
  if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends firebird3.0-server || return 1
  fi
  [ -x "$fb_init" ] || return 1
  "$fb_init" stop >/dev/null 2>&1 || true
  local travas=/var/lib/firebird/3.0/lock-servidor
  install -d -o firebird -g firebird -m 770 "$travas" || return 1
  ISC_USER=SYSDBA
  ISC_PASSWORD=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
  echo "CREATE OR ALTER USER SYSDBA PASSWORD '$ISC_PASSWORD' USING PLUGIN Srp; COMMIT;" |
    isql-fb -q -user SYSDBA /var/lib/firebird/3.0/system/security3.fdb || return 1
  trap '"$fb_init" stop >/dev/null 2>&1 || true' EXIT
  FIREBIRD_LOCK="$travas" "$fb_init" start || return 1
  for _ in $(seq 60); do
    (echo > /dev/tcp/127.0.0.1/3050) 2>/dev/null && return 0
    sleep 1
  done
  return 1
}

echo "== A suíte outra vez, com os bancos de teste no servidor Firebird (localhost:) =="
if ! servidor_firebird; then
  echo "O servidor Firebird 3 (firebird3.0-server) não pôde ser instalado ou iniciado." >&2
  exit 1
fi
# The server's user opens the test databases inside the build tree: every folder above it that the
# others cannot search (a clone in a mktemp folder, a home folder) gets search permission, without
# listing, for this pass and its own mode back afterwards.
modos=()
pasta=$(cd "$build" && pwd)
while [ "$pasta" != / ]; do
  modo=$(stat -c %a "$pasta")
  if (( (8#$modo & 1) == 0 )); then
    modos+=("$modo $pasta")
    chmod o+x "$pasta"
  fi
  pasta=$(dirname "$pasta")
done
devolve_modos() {
  for m in "${modos[@]}"; do chmod "${m%% *}" "${m#* }"; done
}
trap '"$fb_init" stop >/dev/null 2>&1 || true; devolve_modos' EXIT
# A wrong password is a refused login on a server before the path is looked at: the test of the
# embedded engine's text for a wrong path does not apply there.
no_servidor() {
  AUDESP_TEST_SERVIDOR=localhost ISC_USER="$ISC_USER" ISC_PASSWORD="$ISC_PASSWORD" LC_ALL=C \
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 \
    -E '^ConnectionOpen\.WrongPathCarriesTheServerTextAndHidesThePassword$' "$@"
}
# Firebird 3's server process itself has been seen, rarely, to end with a segmentation fault under
# this many parallel clients; its guardian (fbguard) starts it again, and the tests whose
# connections it took fail on "Error reading data from the connection". Only then, and once, the
# tests that failed run again on the restarted server; any other failure fails the run.
servidor_pid() { pgrep -x firebird | head -n 1 || true; }
pid_antes=$(servidor_pid)
if ! no_servidor; then
  pid_depois=$(servidor_pid)
  if [ -z "$pid_antes" ] || [ "$pid_antes" = "$pid_depois" ]; then
    exit 1
  fi
  echo "== O processo do servidor Firebird terminou durante a passagem (pid $pid_antes, agora $pid_depois): os testes que falharam rodam outra vez ==" >&2
  no_servidor --rerun-failed
fi
"$fb_init" stop >/dev/null 2>&1 || true
devolve_modos
trap - EXIT

engine="$build-engine"
cmake -S . -B "$engine" -G Ninja "${sem_depuracao[@]}" \
  -DAUDESP_DESKTOP=OFF -DAUDESP_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli
cmake --build "$engine" --parallel "$jobs"
ctest --test-dir "$engine" --output-on-failure --parallel "$jobs" --timeout 600

echo "== O formato das fontes do motor (.clang-format) =="
bash scripts/confere-formato.sh
