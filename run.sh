#!/usr/bin/env bash
# Installs what is missing, builds Velkor, creates the embedded database on
# the first run and starts the program. On a built tree that has not changed
# it configures and compiles nothing.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/compilar-programa.sh
BIN=build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Nenhuma tela gráfica encontrada; iniciando sob Xvfb."
  exec xvfb-run -a "$BIN/Velkor" "$@"
fi
exec "$BIN/Velkor" "$@"
