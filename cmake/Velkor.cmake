# Helpers shared by every subsystem folder.
include(${CMAKE_CURRENT_LIST_DIR}/Camadas.cmake)

# velkor_add_schema(<order> <file>): the script is copied beside the program
# as schema/<order>_<folder>_<name>; the schema tool applies them sorted.
function(velkor_add_schema order file)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${VELKOR_BIN_DIR}/schema/${order}_${folder}_${name} COPYONLY)
endfunction()

# velkor_add_test(<name> SOURCES ... LIBS ... [DATABASE])
# DATABASE marks a test binary that loads the Firebird engine: LeakSanitizer
# crashes on that engine's exit, so leak detection is off there (ASan stays on).
# The binary's main follows the layer of its folder: Qt Core only for the
# core and the model (checked by the test camadas_qtcore), a QApplication
# with the seam's Qt side for the layers of windows.
function(velkor_add_test name)
  cmake_parse_arguments(T "DATABASE;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  file(RELATIVE_PATH pasta ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  velkor_camada("${pasta}" camada)
  if(camada STREQUAL "")
    message(FATAL_ERROR "${pasta} has no layer in cmake/Camadas.cmake")
  endif()
  add_executable(${name} ${T_SOURCES})
  if(camada LESS_EQUAL 2)
    target_link_libraries(${name} PRIVATE ${T_LIBS} velkor_testmain GTest::gtest)
    set_property(GLOBAL APPEND PROPERTY VELKOR_TESTES_QTCORE ${name})
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} velkor_testmain_janelas GTest::gtest)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "QT_QPA_PLATFORM=offscreen"
          "VELKOR_PROGRAM_DIR=${VELKOR_BIN_DIR}"
          "UBSAN_OPTIONS=print_stacktrace=1:suppressions=${CMAKE_SOURCE_DIR}/cmake/ubsan.supp"
          "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
  if(T_DATABASE)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  if(T_SERIAL)
    # Tests that start the Firebird server share its port.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK firebird_server)
  endif()
endfunction()
