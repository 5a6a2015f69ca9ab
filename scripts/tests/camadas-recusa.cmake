# The layer check must refuse what it exists to refuse: on a small tree of
# its own, with one faulty include of each kind beside allowed ones, it fails
# and names exactly the faulty files.
# cmake -DFONTE=<source root> -DTRABALHO=<scratch folder> -P camadas-recusa.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT FONTE OR NOT TRABALHO)
  message(FATAL_ERROR "FONTE and TRABALHO are required")
endif()

set(arvore ${TRABALHO}/arvore)
file(REMOVE_RECURSE ${arvore})
# file path = its include lines
set(arquivos
  "core/Base.h="
  "academic/series/Series.h=#include \"Base.h\""
  "students/alunos/Alunos.h=#include \"Series.h\""
  # Against the module order inside layer 4: academic comes before students.
  "academic/series/SeriesErrada.cpp=#include \"Alunos.h\""
  # Up the layers: the core includes a module.
  "core/BaseErrada.cpp=#include \"Series.h\""
  # A logic file opening a window itself.
  "students/alunos/UntLGAlunosErrada.cpp=#include \"UntUIAlunos.h\""
  "students/alunos/UntUIAlunos.h=#include \"Alunos.h\""
  "students/alunos/UntLGAlunosJanelas.cpp=#include \"UntUIAlunos.h\"")
foreach(par IN LISTS arquivos)
  string(REGEX REPLACE "=.*$" "" caminho "${par}")
  string(REGEX REPLACE "^[^=]*=" "" texto "${par}")
  file(WRITE ${arvore}/${caminho} "${texto}\n")
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DRAIZ=${arvore} -P ${FONTE}/cmake/VerificarCamadas.cmake
  RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with faulty includes:\n${saida}")
endif()
foreach(esperado
    "academic/series/SeriesErrada.cpp \\(módulo academic\\) inclui students/alunos/Alunos.h"
    "core/BaseErrada.cpp \\(camada 1\\) inclui academic/series/Series.h"
    "students/alunos/UntLGAlunosErrada.cpp \\(lógica\\) inclui uma janela")
  if(NOT saida MATCHES "${esperado}")
    message(FATAL_ERROR "the layer check did not name the fault '${esperado}':\n${saida}")
  endif()
endforeach()
foreach(permitido academic/series/Series.h students/alunos/Alunos.h students/alunos/UntUIAlunos.h
    students/alunos/UntLGAlunosJanelas.cpp)
  if(saida MATCHES "(^|\n)[ \t]*${permitido} \\(")
    message(FATAL_ERROR "the layer check refused an allowed include of ${permitido}:\n${saida}")
  endif()
endforeach()
message(STATUS "The layer check refuses each faulty include and only those")
