#!/usr/bin/env bash
# Builds the program a user runs (folder build) and creates its embedded
# database on the first build: everything ./run.sh does before it starts
# Velkor. CI runs this very script, so that what it builds and checks is what
# a user gets, every file compiled alone as here. On a built tree that has not
# changed it configures and compiles nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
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
