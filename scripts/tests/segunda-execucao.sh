#!/usr/bin/env bash
# A second ./run.sh (or ./test.sh) on a built tree starts at once: no configure
# unless something asks for one, and no step of the build, the precompiled
# headers' host libraries included, even after a configure.
# Usage: segunda-execucao.sh <source folder> <built build folder>
set -uo pipefail
FONTE=$(cd "$1" && pwd)
BUILD=$(cd "$2" && pwd)
FALHAS=0

falha() {
  echo "FALHA: $*"
  FALHAS=$((FALHAS + 1))
}

# The build's output is printed whole; the last line must be Ninja's "nothing
# to do" (the check of the globbed folders, which runs only when one of them
# changed, is no build step).
sem_etapa() {
  local titulo=$1 saida
  shift
  saida=$("$@" 2>&1)
  echo "--- $titulo:"
  echo "$saida"
  if [ "$(tail -n 1 <<< "$saida")" != "ninja: no work to do." ]; then
    falha "$titulo: the build did something"
  fi
  if grep -Eq 'Building|Linking|Generating|Automatic MOC|Re-running CMake' <<< "$saida"; then
    falha "$titulo: a build step ran"
  fi
}

# 1. The configure step of the scripts, on a small project of its own.
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
mkdir -p "$TEMP/projeto/scripts"
cp "$FONTE/scripts/build-env.sh" "$FONTE/scripts/compilar-com-cache.sh" "$TEMP/projeto/scripts/"
cat > "$TEMP/projeto/CMakeLists.txt" << 'EOF'
cmake_minimum_required(VERSION 3.25)
project(Projeto C)
add_executable(programa programa.c)
EOF
echo 'int main(void) { return 0; }' > "$TEMP/projeto/programa.c"
(
  cd "$TEMP/projeto" || exit 1
  source scripts/build-env.sh
  configurou() { [ -n "$(configurar build "$@" 2>&1)" ]; }
  configurou -DOPCAO=1 || falha "a new folder is not configured"
  [ -f build/build.ninja ] || falha "no build.ninja after the first configure"
  cmake --build build > /dev/null || falha "the small project does not build"
  ! configurou -DOPCAO=1 || falha "configured again with nothing changed"
  sem_etapa "small project, second run" cmake --build build
  configurou -DOPCAO=2 || falha "other options did not configure"
  ! configurou -DOPCAO=2 || falha "configured again after the options changed once"
  sleep 1
  touch CMakeLists.txt
  configurou -DOPCAO=2 || falha "a changed CMakeLists.txt did not configure"
  ! configurou -DOPCAO=2 || falha "configured again at every run after a CMakeLists.txt changed once"
  if command -v ccache > /dev/null; then
    grep -q '^CMAKE_C_COMPILER_LAUNCHER:.*/scripts/compilar-com-cache.sh$' build/CMakeCache.txt || falha "the compiler cache is not the build's launcher"
  fi
  exit "$FALHAS"
) || FALHAS=$((FALHAS + $?))

# 2. This tree, built: its second build, then a configure and a build again
# (the precompiled headers' hosts must not be compiled and linked anew).
sem_etapa "this tree, second build" cmake --build "$BUILD"
cmake -S "$FONTE" -B "$BUILD" > /dev/null || falha "the tree does not configure again"
sem_etapa "this tree, build after a configure" cmake --build "$BUILD"

[ "$FALHAS" -eq 0 ] && echo "OK" || echo "$FALHAS falha(s)"
exit "$FALHAS"
