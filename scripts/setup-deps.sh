#!/usr/bin/env bash
# Installs the Debian 12 packages Velkor needs to build, run and test.
# Skips what is already present, so it is safe to run every time.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  # The compiler cache run.sh and test.sh build through.
  ccache
  # test.sh's compiler, with its sanitizers' run-time libraries.
  clang libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev libqt6charts6 libqt6opengl6-dev libgl1-mesa-dev
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2 firebird3.0-server
  libxml2-dev libxml2-utils libssl-dev zlib1g-dev libjpeg-dev libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils xdotool qt6-qpa-plugins xdg-utils
  # tools/passeio_xvfb.py: Python runs it, ImageMagick's import takes its screenshots.
  python3 imagemagick
  # Qt's own dialogs and buttons in Portuguese ("Sim/Não", file dialogs).
  qt6-translations-l10n
)

# One dpkg-query for all of them: run.sh calls this before every start.
missing=()
declare -A instalado=()
while read -r nome estado; do
  [ "$estado" = "install ok installed" ] && instalado["${nome%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
for p in "${PACKAGES[@]}"; do
  [ -n "${instalado[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando pacotes: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# The server package asks for a SYSDBA password through debconf; let it pick one.
echo "firebird3.0-server shared/firebird/enabled boolean true" | $SUDO debconf-set-selections 2>/dev/null || true
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
