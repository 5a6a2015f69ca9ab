# What run.sh and test.sh share to build: the compiler cache and a configure
# step that runs only when needed. Sourced from the repository's root.

# The compiler cache (ccache), set up here for these builds only: the user's
# own ccache configuration is left alone.
VELKOR_LAUNCHER=()
if command -v ccache > /dev/null; then
  # Paths inside this clone are hashed relative to it, and the build folder's
  # own path (kept in the debug information) not at all, so that a clone at
  # another path, such as CI's next one, finds what this one compiled.
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  # The precompiled headers: ccache cannot see __DATE__/__TIME__ or a #define
  # inside them, and a header precompiled a moment ago (its time stamps newer
  # than the compilation's start) must not turn the cache off.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  VELKOR_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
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
