#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run. Idempotent; run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  firebird3.0-server-core firebird-dev libfbclient2 firebird3.0-utils
  libxml2-dev libxml2-utils
  libfmt-dev libcurl4-openssl-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6opengl6-dev
  libgl1-mesa-dev xvfb xauth poppler-utils imagemagick openbox
  locales libc-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltam pacotes (${missing[*]}); execute este script como root." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale of a Brazilian desktop, under which the tests run a second time (the system's messages
# in Portuguese come from libc-l10n).
instaladas=$(locale -a 2>/dev/null || true)
if ! grep -qix 'pt_BR\.utf-\?8' <<< "$instaladas"; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Falta a localidade pt_BR.UTF-8; execute este script como root." >&2
    exit 1
  fi
  localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
fi
