# The dialog check, run as a test: cmake -DRAIZ=<source root> -P VerificarDialogos.cmake
# A registration dialog (a TUICadastro... class) is built on the shared base,
# TUICadastro; at most five may stay straight on QDialog. Every window class
# that does derive straight from QDialog says why in the comment line right
# above it (a chooser, print options, a viewer, a batch run, a wizard...).
cmake_minimum_required(VERSION 3.25)
if(NOT RAIZ)
  message(FATAL_ERROR "RAIZ (the source root) is required")
endif()
set(kMaximoCadastrosSobreQDialog 5)

include(${CMAKE_CURRENT_LIST_DIR}/FontesDaArvore.cmake)
velkor_fontes_da_arvore(${RAIZ} cabecalhos *.h)

set(erros "")
set(cadastros_sobre_qdialog "")
foreach(cabecalho IN LISTS cabecalhos)
  file(STRINGS ${RAIZ}/${cabecalho} linhas)
  set(anterior "")
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "^class ([A-Za-z0-9_]+)( final)? *: *public QDialog")
      set(classe ${CMAKE_MATCH_1})
      if(classe STREQUAL "TUICadastro" AND cabecalho STREQUAL "framework/UntUICadastro.h")
        # The base itself.
      elseif(NOT anterior MATCHES "^[ \t]*//")
        list(APPEND erros "${cabecalho}: ${classe} deriva de QDialog sem dizer por quê na linha acima")
      endif()
      if(classe MATCHES "^TUICadastro." )
        list(APPEND cadastros_sobre_qdialog "${cabecalho}: ${classe}")
      endif()
    endif()
    set(anterior "${linha}")
  endforeach()
endforeach()

list(LENGTH cadastros_sobre_qdialog quantos)
if(quantos GREATER kMaximoCadastrosSobreQDialog)
  list(JOIN cadastros_sobre_qdialog "\n  " texto)
  list(APPEND erros "${quantos} cadastros direto sobre QDialog (no máximo ${kMaximoCadastrosSobreQDialog}):\n  ${texto}")
endif()
if(erros)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "Janelas de diálogo fora da base:\n  ${texto}")
endif()
message(STATUS "Diálogos conferidos: ${quantos} cadastro(s) sobre QDialog")
