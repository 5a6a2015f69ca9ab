#!/usr/bin/env bash
# Installs what is missing, builds Velkor, creates the embedded database on
# the first run and starts the program. On a built tree that has not changed
# it configures and compiles nothing.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh
source scripts/build-env.sh
BUILD=build
# Optimised, with line tables only (-g1): a crash's backtrace keeps its files
# and lines, and the folder stays a fraction of full debug information.
configurar "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DVELKOR_TESTS=OFF > /dev/null
avisar_primeira_compilacao "$BUILD" 8
# Ninja itself: `cmake --build` would only start it, one CMake process more
# on every start of the program.
ninja -C "$BUILD" -j "$VELKOR_JOBS"
BIN="$BUILD/bin"
if [ ! -f "$BIN/Dados/velkor.fdb" ]; then
  echo "Criando o banco de dados em $BIN/Dados/velkor.fdb"
  "$BIN/VelkorEsquema" "$BIN/Dados/velkor.fdb"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Nenhuma tela gráfica encontrada; iniciando sob Xvfb."
  exec xvfb-run -a "$BIN/Velkor" "$@"
fi
exec "$BIN/Velkor" "$@"
