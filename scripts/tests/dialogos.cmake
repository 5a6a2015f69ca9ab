# The dialog check passes on the program's own tree and refuses a small tree
# of its own: a window on QDialog with no reason above it, and six
# registration dialogs straight on QDialog.
# cmake -DFONTE=<source root> -DTRABALHO=<scratch folder> -P dialogos.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT FONTE OR NOT TRABALHO)
  message(FATAL_ERROR "FONTE and TRABALHO are required")
endif()
set(verificar ${FONTE}/cmake/VerificarDialogos.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${FONTE} -P ${verificar}
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${saida}")
endif()

set(arvore ${TRABALHO}/arvore)
file(REMOVE_RECURSE ${arvore})
file(WRITE ${arvore}/academic/UntUILocalizar.h "// A chooser: it saves nothing.\nclass TUILocalizar : public QDialog {\n};\n")
file(WRITE ${arvore}/academic/UntUISemMotivo.h "\nclass TUISemMotivo : public QDialog {\n};\n")
foreach(i RANGE 1 6)
  file(WRITE ${arvore}/academic/UntUICadastro${i}.h "// Kept on its own.\nclass TUICadastro${i} final : public QDialog {\n};\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${arvore} -P ${verificar}
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "the dialog check passed a faulty tree:\n${saida}")
endif()
foreach(esperado "TUISemMotivo deriva de QDialog sem dizer por quê" "6 cadastros direto sobre QDialog")
  if(NOT saida MATCHES "${esperado}")
    message(FATAL_ERROR "the dialog check did not name '${esperado}':\n${saida}")
  endif()
endforeach()
if(saida MATCHES "TUILocalizar deriva")
  message(FATAL_ERROR "the dialog check refused a window that says why:\n${saida}")
endif()
message(STATUS "The dialog check passes the program and refuses each fault")
