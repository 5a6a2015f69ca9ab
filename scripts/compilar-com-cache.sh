#!/usr/bin/env bash
# The compiler launcher of run.sh's and test.sh's builds (CMake's
# <LANG>_COMPILER_LAUNCHER, set by scripts/build-env.sh): every compilation
# goes through the compiler cache, ccache, set up here rather than from the
# caller's environment, so that a build started by hand (`cmake --build`,
# `ninja`) caches the same way as the scripts' own.
#
# Usage: compilar-com-cache.sh <compiler> <arguments...>
set -uo pipefail

RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Paths inside this clone are hashed relative to the compilation's folder,
# and that folder itself (kept in the debug information) not at all, so that
# a clone at another path, such as CI's next one, finds what this one
# compiled.
export CCACHE_BASEDIR="$RAIZ"
export CCACHE_NOHASHDIR=1
# The precompiled headers: ccache cannot see __DATE__/__TIME__ or a #define
# inside them, and a header precompiled a moment ago (its time stamps newer
# than the compilation's start) must not turn the cache off.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A unit that uses a precompiled header hashes <header>.gch.sum, written
# below, instead of the .gch itself. GCC does not write the same .gch twice
# (its bytes change from one compilation to the next even with the same
# input), so hashing the .gch made every unit that uses it miss the cache
# whenever the header was compiled again, as in each new clone; the .sum
# holds what the header is made of instead, and hashing it costs nothing
# next to 200 MB of .gch for each unit.
export CCACHE_PCH_EXTSUM=1

saida=""
dependencias=""
anterior=""
for argumento in "$@"; do
  case "$anterior" in
    -o) saida=$argumento ;;
    -MF) dependencias=$argumento ;;
  esac
  anterior=$argumento
done

# Clang is handed its precompiled header as `-Xclang -include -Xclang <path>`,
# where ccache does not make the clone's path relative as it does after a
# plain -include, so that path would tell every clone's units apart in the
# cache. The -Xclang options are left out of the hash: the builds pass no
# other, the header's content still counts (an included file) and the
# precompiled header through its digest. The compiler keeps the absolute
# path: Clang uses its precompiled header only for the path it was made from.
export CCACHE_IGNOREOPTIONS=-Xclang

if [[ "$saida" != *.gch && "$saida" != *.pch ]]; then
  exec ccache "$@"
fi

# A precompiled header (GCC's .gch, Clang's .pch). Its old .sum goes first: a
# compilation that fails must not leave a header that no longer matches a
# digest. Clang writes the times of the files it read into its header and
# refuses the header when they differ, so one taken from the cache (another
# clone's files) would be refused: Clang's is always compiled, a few seconds
# for each of the four.
rm -f "$saida.sum"
if [[ "$saida" == *.pch ]]; then
  "$@" || exit $?
else
  ccache "$@" || exit $?
fi

# The digest: the compiler's arguments and every file the header is made of
# (its dependency file's list), each path relative as ccache hashes it and
# each file by its content. A change to any of them, a header of the list or
# one they include, gives another digest, so the units compile again instead
# of taking an object built against the old header.
raiz_relativa=$(realpath --relative-to=. "$RAIZ")
relativo() {
  local caminho=${1//"$PWD"\//}
  echo "${caminho//"$RAIZ"/"$raiz_relativa"}"
}
if [ -z "$dependencias" ] || [ ! -f "$dependencias" ]; then
  echo "compilar-com-cache.sh: $saida sem arquivo de dependências (-MF)" >&2
  exit 1
fi
{
  echo "velkor-pch 1"
  "$1" --version | head -n 1
  for argumento in "${@:2}"; do
    relativo "$argumento"
  done
  # The dependency file in Make's syntax: the target, then the files, with
  # backslash-newlines between them (CMake's paths here have no spaces).
  sed -e 's/\\$//' -e 's/^[^ ]*: *//' "$dependencias" | tr -s ' \t' '\n\n' | sed '/^$/d' |
    xargs -r sha256sum | while read -r soma arquivo; do
      arquivo=${arquivo//"$PWD"\//}
      echo "$soma ${arquivo//"$RAIZ"/"$raiz_relativa"}"
    done
} > "$saida.conteudo" || exit 1
sha256sum < "$saida.conteudo" | cut -d' ' -f1 > "$saida.sum.novo" && mv "$saida.sum.novo" "$saida.sum"
