# The test binaries of the core and the model run with Qt Core only:
#   cmake -DBINARIOS=<a|b|...> -P VerificarQtCore.cmake
# Fails when any of them loads Qt Gui or Qt Widgets.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" BINARIOS "${BINARIOS}")
set(erros "")
foreach(binario IN LISTS BINARIOS)
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${binario}
    RESOLVED_DEPENDENCIES_VAR resolvidas UNRESOLVED_DEPENDENCIES_VAR nao_resolvidas)
  foreach(biblioteca IN LISTS resolvidas nao_resolvidas)
    if(biblioteca MATCHES "libQt6(Gui|Widgets)")
      get_filename_component(nome ${binario} NAME)
      get_filename_component(qt ${biblioteca} NAME)
      list(APPEND erros "${nome} carrega ${qt}")
    endif()
  endforeach()
endforeach()
if(erros)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "Camadas 1 e 2 com janelas:\n  ${texto}")
endif()
list(LENGTH BINARIOS total)
message(STATUS "Somente Qt Core: ${total} binários")
