# velkor_fontes_da_arvore(<root> <out> <globs...>): the files of the source
# tree under <root> that match the globs (*.h, *.cpp), relative to it, with
# build folders (any folder holding a CMakeCache.txt) and hidden folders left
# out. Read by the checks run as tests.
function(velkor_fontes_da_arvore raiz saida)
  file(GLOB entradas LIST_DIRECTORIES true RELATIVE ${raiz} ${raiz}/*)
  set(fontes "")
  foreach(entrada IN LISTS entradas)
    if(NOT IS_DIRECTORY ${raiz}/${entrada} OR entrada MATCHES "^(build|\\.)" OR EXISTS ${raiz}/${entrada}/CMakeCache.txt)
      continue()
    endif()
    set(padroes ${ARGN})
    list(TRANSFORM padroes PREPEND "${raiz}/${entrada}/")
    file(GLOB_RECURSE achados RELATIVE ${raiz} ${padroes})
    list(APPEND fontes ${achados})
  endforeach()
  set(${saida} ${fontes} PARENT_SCOPE)
endfunction()
