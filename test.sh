#!/usr/bin/env bash
# Installs what is missing, builds Velkor with AddressSanitizer and UBSan
# (through the compiler cache, see scripts/build-env.sh), and runs every test.
# Prints how long each stage took, even when one fails.
set -euo pipefail
cd "$(dirname "$0")"
BUILD=build-test

TEMPOS=()
INICIO=$(date +%s%N)
etapa() {
  local nome=$1 inicio fim
  shift
  inicio=$(date +%s%N)
  local status=0
  "$@" || status=$?
  fim=$(date +%s%N)
  TEMPOS+=("$nome $(( (fim - inicio) / 1000000 ))")
  return $status
}
resumo() {
  local linha="" t
  for t in "${TEMPOS[@]}"; do
    linha+="${t% *} $(printf '%d.%01d' $(( ${t#* } / 1000 )) $(( ${t#* } % 1000 / 100 ))) s | "
  done
  local total=$(( ($(date +%s%N) - INICIO) / 1000000 ))
  echo "Tempo das etapas: ${linha}total $(printf '%d.%01d' $(( total / 1000 )) $(( total % 1000 / 100 ))) s"
}
trap resumo EXIT

etapa setup ./scripts/setup-deps.sh
source scripts/build-env.sh
# The tests build with Clang: with AddressSanitizer and UBSan it compiles a
# unit in about half the time GCC takes, and its sanitizers see what GCC's
# miss (a lambda still connected to a grid after its captured counter went
# out of scope). The program itself (run.sh) is GCC's. A folder configured
# for another compiler starts afresh: CMake cannot switch one.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:FILEPATH=.*clang++$' "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD/CMakeCache.txt" "$BUILD/CMakeFiles"
fi
# Line tables only (-g1): sanitizer reports keep file and line, and the build
# folder and its links stay a fraction of full debug information.
etapa configure configurar "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DVELKOR_SANITIZE=ON -DVELKOR_TESTS=ON
avisar_primeira_compilacao "$BUILD" 4
etapa build cmake --build "$BUILD" -j"$VELKOR_JOBS"
cd "$BUILD"
etapa test ctest --output-on-failure -j"$VELKOR_JOBS" "$@"
