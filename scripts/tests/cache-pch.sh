#!/usr/bin/env bash
# The compiler cache across clones, and what keeps it right: on a small
# project laid out as this tree is (a host library precompiles the headers,
# the program reuses them), built through scripts/build-env.sh's launcher
# with a cache of its own:
# 1. a second clone at another path takes every unit from the cache, even
#    with its precompiled header compiled again (GCC writes other bytes
#    each time);
# 2. a change to a header of the precompiled list, or to one it includes,
#    compiles the units again: the program prints the new value, never an
#    object built against the old header.
# Usage: cache-pch.sh <source folder>
set -uo pipefail
FONTE=$(cd "$1" && pwd)
FALHAS=0

falha() {
  echo "FALHA: $*"
  FALHAS=$((FALHAS + 1))
}

if ! command -v ccache > /dev/null; then
  echo "ccache not installed: nothing to check"
  exit 0
fi

TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
export CCACHE_DIR="$TEMP/cache"
unset CCACHE_DISABLE CCACHE_RECACHE CCACHE_NODIRECT CCACHE_READONLY

mkdir -p "$TEMP/a/scripts" "$TEMP/a/inc"
cp "$FONTE/scripts/build-env.sh" "$FONTE/scripts/compilar-com-cache.sh" "$TEMP/a/scripts/"
cat > "$TEMP/a/CMakeLists.txt" << 'EOF'
cmake_minimum_required(VERSION 3.25)
project(Projeto CXX)
include_directories(inc)
add_library(hospede STATIC vazio.cpp)
target_precompile_headers(hospede PRIVATE <string> <vector> <valor.h>)
add_executable(programa main.cpp outro.cpp)
target_precompile_headers(programa REUSE_FROM hospede)
EOF
echo '// Only hosts the precompiled headers.' > "$TEMP/a/vazio.cpp"
cat > "$TEMP/a/inc/valor.h" << 'EOF'
#pragma once
#include <detalhe.h>
inline int Valor() { return 1; }
EOF
cat > "$TEMP/a/inc/detalhe.h" << 'EOF'
#pragma once
inline int Detalhe() { return 10; }
EOF
cat > "$TEMP/a/main.cpp" << 'EOF'
#include <cstdio>
int Outro();
int main() { std::printf("%d\n", Valor() + Detalhe() + Outro()); }
EOF
echo 'int Outro() { return static_cast<int>(std::string("abc").size()) * 100; }' > "$TEMP/a/outro.cpp"
cp -r "$TEMP/a" "$TEMP/b"

# ccache's counters since the last call, as "hits misses".
contagem() {
  local estatisticas
  estatisticas=$(ccache --print-stats)
  ccache -z > /dev/null
  awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { a += $2 }
       $1 == "cache_miss" { e += $2 } END { print a + 0, e + 0 }' <<< "$estatisticas"
}

# construir <clone> [variable=value for the precompiled header's compilation]
construir() (
  cd "$1" || exit 1
  source scripts/build-env.sh
  configurar build -DCMAKE_BUILD_TYPE=Debug > /dev/null || exit 1
  if [ -n "${2:-}" ]; then
    env "$2" ninja -C build CMakeFiles/hospede.dir/cmake_pch.hxx.gch > /dev/null || exit 1
  fi
  cmake --build build > /dev/null || exit 1
)
resultado() { "$1/build/programa"; }

construir "$TEMP/a" || falha "the first clone does not build"
[ "$(resultado "$TEMP/a")" = 311 ] || falha "the first clone prints $(resultado "$TEMP/a"), not 311"
ccache -z > /dev/null

# 1. The second clone, its header compiled again rather than taken from the
# cache: the three units that use it (the host's and the program's two) are
# still found.
construir "$TEMP/b" CCACHE_RECACHE=1 || falha "the second clone does not build"
read -r acertos erros <<< "$(contagem)"
if cmp -s "$TEMP/a/build/CMakeFiles/hospede.dir/cmake_pch.hxx.gch" "$TEMP/b/build/CMakeFiles/hospede.dir/cmake_pch.hxx.gch"; then
  gch="the same bytes"
else
  gch="other bytes"
fi
echo "second clone: $acertos hits, $erros misses (the header compiled again: $gch)"
[ "$acertos" -ge 3 ] || falha "second clone: $acertos units from the cache, not 3"
[ "$(resultado "$TEMP/b")" = 311 ] || falha "the second clone prints $(resultado "$TEMP/b")"

# 2. A change to a header of the list and to one it includes: the units
# compile again and the program sees it.
mudar() {
  local arquivo=$1 de=$2 para=$3 esperado=$4 acertos erros
  sleep 1
  sed -i "s/$de/$para/" "$TEMP/b/inc/$arquivo"
  construir "$TEMP/b" || { falha "the build after a change to $arquivo fails"; return; }
  read -r acertos erros <<< "$(contagem)"
  echo "after a change to $arquivo: $acertos hits, $erros misses"
  [ "$(resultado "$TEMP/b")" = "$esperado" ] ||
    falha "after a change to $arquivo the program prints $(resultado "$TEMP/b"), not $esperado"
  [ "$erros" -ge 3 ] || falha "after a change to $arquivo only $erros compilations missed the cache"
}
mudar valor.h "return 1;" "return 2;" 312
mudar detalhe.h "return 10;" "return 20;" 322

[ "$FALHAS" -eq 0 ] && echo "OK" || echo "$FALHAS falha(s)"
exit "$FALHAS"
