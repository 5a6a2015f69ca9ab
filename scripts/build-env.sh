# What run.sh and test.sh share to build: the compiler cache and a configure
# step that runs only when needed. Sourced from the repository's root.

# The compiler cache (ccache): every compilation goes through
# scripts/compilar-com-cache.sh, which sets ccache up for these builds only
# (the user's own ccache configuration is left alone), also when the folder
# is built by hand afterwards.
VELKOR_LAUNCHER=()
if command -v ccache > /dev/null; then
  VELKOR_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER="$PWD/scripts/compilar-com-cache.sh"
                   -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/compilar-com-cache.sh")
fi

# configurar <folder> <cmake options...>: configures the folder with Ninja
# unless it is configured already with these options and no CMakeLists.txt or
# .cmake file changed since this function last configured it (its mark:
# CMake leaves CMakeCache.txt's time alone when nothing in it changes, so a
# file edited once would otherwise look newer at every run). Ninja itself configures again when one changes
# while it builds, so an unchanged tree builds with no step at all.
configurar() {
  local pasta=$1
  shift
  local opcoes=("$@" "${VELKOR_LAUNCHER[@]}")
  local marca="$pasta/velkor-opcoes.txt"
  if [ -f "$pasta/build.ninja" ] && [ -f "$pasta/CMakeCache.txt" ] && [ -f "$marca" ] \
      && [ "$(cat "$marca")" = "${opcoes[*]}" ] \
      && [ -z "$(find . \( -path ./.git -o -path './build*' \) -prune -o \
                 \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$marca" -print -quit)" ]; then
    return 0
  fi
  cmake -S . -B "$pasta" -G Ninja "${opcoes[@]}"
  echo "${opcoes[*]}" > "$marca"
}

# How many jobs a build and the tests run at once: VELKOR_JOBS, or CMake's own
# CMAKE_BUILD_PARALLEL_LEVEL, or every core. A shared school server can be
# given back most of its cores with VELKOR_JOBS=2.
VELKOR_JOBS=${VELKOR_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
if ! [[ "$VELKOR_JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "VELKOR_JOBS deve ser um número inteiro positivo (recebido: '$VELKOR_JOBS')." >&2
  exit 2
fi

# avisar_primeira_compilacao <folder> <CPU seconds a step>: before the first
# build of a folder (no step built yet), one line with the number of steps and
# about how long they take with this many jobs when the compiler cache is
# empty, so that a long wait is expected rather than mistaken for a hang. The
# rate is the one measured for README's table.
avisar_primeira_compilacao() {
  local pasta=$1 segundos_por_etapa=$2
  [ -f "$pasta/.ninja_log" ] && return 0
  local etapas
  # Every command of the default target (a dry run would stop at the check
  # that comes before the build's own steps).
  etapas=$(ninja -C "$pasta" -t commands 2> /dev/null | wc -l) || return 0
  [ "$etapas" -gt 0 ] || return 0
  local minutos=$(( (etapas * segundos_por_etapa + VELKOR_JOBS * 60 - 1) / (VELKOR_JOBS * 60) ))
  echo "Primeira compilação em $pasta: $etapas etapas, cerca de $minutos min com $VELKOR_JOBS tarefas" \
       "(bem menos se o cache do compilador já tiver estes arquivos)."
}
