# Helpers shared by every subsystem folder.
include(${CMAKE_CURRENT_LIST_DIR}/Camadas.cmake)

# velkor_add_schema(<order> <file>): the script is copied beside the program
# as schema/<order>_<folder>_<name>; the schema tool applies them sorted.
function(velkor_add_schema order file)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${VELKOR_BIN_DIR}/schema/${order}_${folder}_${name} COPYONLY)
endfunction()

# velkor_glob(<var> [RECURSE] <pattern>...): the files of the patterns, as
# file(GLOB) gives them, with the build configuring again when one is added,
# removed or renamed. CONFIGURE_DEPENDS would run every glob of the tree again
# (a CMake process) before each build, even one with nothing to do; here the
# globs run again only when one of their folders changed (a file added,
# removed or renamed there changes the folder's time, which Ninja sees with a
# stat), and the tree configures again only when a glob's answer changed, so
# an editor's temporary file costs no configure.
function(velkor_glob var)
  cmake_parse_arguments(G "RECURSE" "" "" ${ARGN})
  set(pastas "")
  set(verificacao "")
  # _velkor_glob_verificado(<glob arguments> <answer>): the same glob in the
  # check that runs when a folder changes, which compares its answer.
  macro(_velkor_glob_verificado argumentos resposta)
    string(APPEND verificacao "file(${argumentos})\n"
      "if(NOT atual STREQUAL [==[${resposta}]==])\n  set(mudou TRUE)\nendif()\n")
  endmacro()
  if(G_RECURSE)
    set(comando GLOB_RECURSE)
    foreach(padrao IN LISTS G_UNPARSED_ARGUMENTS)
      get_filename_component(raiz "${padrao}" DIRECTORY)
      # Every folder below, and their list in the check, so that a new
      # folder (empty at first) also becomes one the build watches.
      file(GLOB_RECURSE entradas LIST_DIRECTORIES true "${raiz}/*")
      _velkor_glob_verificado("GLOB_RECURSE atual LIST_DIRECTORIES true [==[${raiz}/*]==]" "${entradas}")
      foreach(e IN LISTS entradas)
        if(IS_DIRECTORY "${e}")
          list(APPEND pastas "${e}")
        endif()
      endforeach()
      list(APPEND pastas "${raiz}")
    endforeach()
  else()
    set(comando GLOB)
    foreach(padrao IN LISTS G_UNPARSED_ARGUMENTS)
      get_filename_component(raiz "${padrao}" DIRECTORY)
      if(raiz MATCHES "[*?[]")
        # A pattern over folders (icones/*/*.png): each folder it names, and
        # the one above them, which changes when one is added; their list is
        # checked too, for a new folder that is empty at first.
        file(GLOB entradas LIST_DIRECTORIES true "${raiz}")
        _velkor_glob_verificado("GLOB atual LIST_DIRECTORIES true [==[${raiz}]==]" "${entradas}")
        foreach(e IN LISTS entradas)
          if(IS_DIRECTORY "${e}")
            list(APPEND pastas "${e}")
          endif()
        endforeach()
        get_filename_component(raiz "${raiz}" DIRECTORY)
      endif()
      list(APPEND pastas "${raiz}")
    endforeach()
  endif()
  file(${comando} arquivos LIST_DIRECTORIES false ${G_UNPARSED_ARGUMENTS})
  set(padroes "")
  foreach(padrao IN LISTS G_UNPARSED_ARGUMENTS)
    string(APPEND padroes " [==[${padrao}]==]")
  endforeach()
  _velkor_glob_verificado("${comando} atual LIST_DIRECTORIES false${padroes}" "${arquivos}")
  list(REMOVE_DUPLICATES pastas)
  set_property(GLOBAL APPEND PROPERTY VELKOR_GLOB_PASTAS ${pastas})
  set_property(GLOBAL APPEND_STRING PROPERTY VELKOR_GLOB_VERIFICACAO "${verificacao}")
  set(${var} ${arquivos} PARENT_SCOPE)
endfunction()

# velkor_verificar_globs(): at the end of the configure, the check of every
# velkor_glob. Ninja runs it, before it looks at the build, when a globbed
# folder is newer than its last run; it touches the mark the configure
# depends on only when a glob's answer changed.
function(velkor_verificar_globs)
  get_property(pastas GLOBAL PROPERTY VELKOR_GLOB_PASTAS)
  get_property(verificacao GLOBAL PROPERTY VELKOR_GLOB_VERIFICACAO)
  list(REMOVE_DUPLICATES pastas)
  set(script ${CMAKE_BINARY_DIR}/CMakeFiles/VerificarGlobs.cmake)
  set(mudou ${CMAKE_BINARY_DIR}/CMakeFiles/velkor-globs-mudaram)
  set(verificado ${CMAKE_BINARY_DIR}/CMakeFiles/velkor-globs-verificados)
  # Written only when its text changes, so that a configure alone does not
  # make Ninja run it again.
  file(WRITE ${script}.novo "# Written by the configure: the globs of the tree and what they found.\n"
    "set(mudou FALSE)\n${verificacao}if(mudou)\n  file(TOUCH [==[${mudou}]==])\nendif()\n")
  file(COPY_FILE ${script}.novo ${script} ONLY_IF_DIFFERENT)
  if(NOT EXISTS ${mudou})
    file(TOUCH ${mudou})
  endif()
  # This configure has just globbed: nothing to check until a folder changes
  # (and a dry run, which counts the steps of a first build, sees none).
  file(TOUCH ${verificado})
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mudou})
  add_custom_command(OUTPUT ${verificado} BYPRODUCTS ${mudou}
    COMMAND ${CMAKE_COMMAND} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${verificado}
    DEPENDS ${pastas} ${script}
    COMMENT "Verificando as pastas dos globs"
    VERBATIM)
  add_custom_target(velkor_verificar_globs DEPENDS ${verificado})
endfunction()

# Precompiled headers. The Qt and standard headers nearly every unit includes
# are parsed once per kind of unit instead of once per unit: four small host
# libraries compile them (Qt Core or Widgets; GoogleTest too for tests) with
# the flags their users have, and every library and test binary reuses one.
# -Winvalid-pch reports a unit that could not take its header.
set(VELKOR_PCH_NUCLEO
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QString>
  <QStringList> <QTime> <QVariant> <algorithm> <functional> <map> <memory> <vector>)
set(VELKOR_PCH_JANELAS ${VELKOR_PCH_NUCLEO}
  <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMessageBox> <QPushButton> <QTabWidget>
  <QTableView> <QTreeWidget> <QWidget>)

function(velkor_pch_hospedes)
  set(vazio ${CMAKE_BINARY_DIR}/pch/Vazio.cpp)
  # Written only when its text changes: a new time stamp at every configure
  # would compile and link the four hosts again.
  file(CONFIGURE OUTPUT ${vazio} CONTENT "// Only hosts the precompiled headers.\n")
  add_library(velkor_pch_nucleo STATIC ${vazio})
  target_link_libraries(velkor_pch_nucleo PRIVATE Qt6::Core)
  target_precompile_headers(velkor_pch_nucleo PRIVATE ${VELKOR_PCH_NUCLEO})
  add_library(velkor_pch_janelas STATIC ${vazio})
  target_link_libraries(velkor_pch_janelas PRIVATE Qt6::Widgets)
  target_precompile_headers(velkor_pch_janelas PRIVATE ${VELKOR_PCH_JANELAS})
  if(VELKOR_TESTS)
    add_library(velkor_pch_testes_nucleo STATIC ${vazio})
    target_link_libraries(velkor_pch_testes_nucleo PRIVATE Qt6::Core GTest::gtest)
    target_precompile_headers(velkor_pch_testes_nucleo PRIVATE ${VELKOR_PCH_NUCLEO} <gtest/gtest.h>)
    add_library(velkor_pch_testes_janelas STATIC ${vazio})
    target_link_libraries(velkor_pch_testes_janelas PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(velkor_pch_testes_janelas PRIVATE ${VELKOR_PCH_JANELAS} <gtest/gtest.h>)
  endif()
  # No Qt object in a host: moc's empty file would load a 200 MB header for
  # nothing.
  foreach(hospede velkor_pch_nucleo velkor_pch_janelas velkor_pch_testes_nucleo velkor_pch_testes_janelas)
    if(TARGET ${hospede})
      set_target_properties(${hospede} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()

# velkor_sem_simbolo_exportacao(<folder>): the project's shared libraries
# (the test build's) compile with the very flags of their static build: no
# <target>_EXPORTS macro, which nothing reads, so the units keep the compiler
# cache's entries of either build and the precompiled headers' flags.
function(velkor_sem_simbolo_exportacao pasta)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo STREQUAL "SHARED_LIBRARY" AND alvo MATCHES "^velkor_")
      set_target_properties(${alvo} PROPERTIES DEFINE_SYMBOL "")
    endif()
  endforeach()
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    velkor_sem_simbolo_exportacao(${sub})
  endforeach()
endfunction()

# velkor_pch(<target> NUCLEO|JANELAS): the target reuses the headers of Qt
# Core (it links no widgets) or of Qt Widgets (it does).
function(velkor_pch alvo tipo)
  if(tipo STREQUAL "NUCLEO")
    target_precompile_headers(${alvo} REUSE_FROM velkor_pch_nucleo)
  elseif(tipo STREQUAL "JANELAS")
    target_precompile_headers(${alvo} REUSE_FROM velkor_pch_janelas)
  else()
    message(FATAL_ERROR "velkor_pch: NUCLEO or JANELAS, not ${tipo}")
  endif()
endfunction()

# velkor_moc_sem_pch(<target>): the target's file of moc output compiles
# without the precompiled headers. A test declares no Qt object, so that file
# is empty, and loading the headers cost it 6 s of a core for nothing.
function(velkor_moc_sem_pch alvo)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${alvo}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The tests that take longest, in seconds (a clean clone's ./test.sh, 8 idle
# cores). ctest starts the costliest first, but a new build folder has no
# record of past runs and would start them in the order they are declared:
# the longest, declared last, ran past everyone else's end (about 40 s of a
# 300 s run). Once the folder has run its tests, ctest's own record takes
# over; a test missing here only starts in declared order.
set(VELKOR_CUSTO_TESTES
  passeio_xvfb=106 principal_tests=90 esquema_tests=82 alunos_tests=75 servidores_tests=65
  records_historicos_tests=64 estoque_servidor_tests=64 principal_tela_tests=62 census_importacao_tests=57
  camadas_qtcore=52 minutes_atas_edicao_tests=52 finalizacao_tests=51 ano_letivo_tests=50)

# velkor_custo_teste(<name>): the test's cost from the table above, if any.
function(velkor_custo_teste name)
  foreach(item IN LISTS VELKOR_CUSTO_TESTES)
    if(item MATCHES "^${name}=([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# velkor_add_test(<name> SOURCES ... LIBS ... [DATABASE] [RUNTIME <target>...])
# DATABASE marks a test binary that loads the Firebird engine: LeakSanitizer
# crashes on that engine's exit, so leak detection is off there (ASan stays on).
# The binary's main follows the layer of its folder: Qt Core only for the
# core and the model (checked by the test camadas_qtcore), a QApplication
# with the seam's Qt side for the layers of windows.
# What a test reads beside the program at run time is built with it, so that
# building the one test target gives a binary that passes: the installed
# files copied at build time (velkor_resources: Custom.config, its schema,
# the stylesheets) for every test, and the targets named after RUNTIME (the
# program, the parser packages) for the tests that load them. The schema
# scripts, Ações.xml and the census layouts are copied at configure time.
function(velkor_add_test name)
  cmake_parse_arguments(T "DATABASE" "" "SOURCES;LIBS;RUNTIME" ${ARGN})
  file(RELATIVE_PATH pasta ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  velkor_camada("${pasta}" camada)
  if(camada STREQUAL "")
    message(FATAL_ERROR "${pasta} has no layer in cmake/Camadas.cmake")
  endif()
  add_executable(${name} ${T_SOURCES})
  if(camada LESS_EQUAL 2)
    target_link_libraries(${name} PRIVATE ${T_LIBS} velkor_testmain GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM velkor_pch_testes_nucleo)
    set_property(GLOBAL APPEND PROPERTY VELKOR_TESTES_QTCORE ${name})
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} velkor_testmain_janelas GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM velkor_pch_testes_janelas)
  endif()
  velkor_moc_sem_pch(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} velkor_resources ${T_RUNTIME})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "QT_QPA_PLATFORM=offscreen"
          "VELKOR_PROGRAM_DIR=${VELKOR_BIN_DIR}"
          "UBSAN_OPTIONS=print_stacktrace=1:suppressions=${CMAKE_SOURCE_DIR}/cmake/ubsan.supp"
          "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
  if(T_DATABASE)
    # One schema build per test run: each database test copies the template
    # the banco_modelo test made instead of running every script again.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0" "VELKOR_BANCO_MODELO=${VELKOR_BANCO_MODELO}")
  endif()
  # The time limit only stops a hang: the largest binaries take a minute and
  # a half on a quiet machine and over ten minutes on one busy with a build.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1200)
  velkor_custo_teste(${name})
  if(T_DATABASE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED banco_modelo)
  endif()
  # A test that starts a Firebird server starts one of its own (its own
  # port, lock folder and security database): such tests run side by side.
endfunction()

# velkor_add_test_support(<name> SOURCES ... LIBS ...): a static library of
# test support that the test targets of several folders link: its folder is on
# their include path, and it reuses the window tests' precompiled headers.
function(velkor_add_test_support name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${S_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${S_LIBS})
  target_precompile_headers(${name} REUSE_FROM velkor_pch_testes_janelas)
  velkor_moc_sem_pch(${name})
endfunction()

# velkor_add_module_folders(): a subsystem folder whose logic objects are each
# a module folder of their own (logic, windows, schema.sql, tests) adds every
# subfolder that has a CMakeLists.txt.
function(velkor_add_module_folders)
  file(GLOB subpastas LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(sub IN LISTS subpastas)
    if(IS_DIRECTORY ${sub} AND EXISTS ${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CompiladosSozinhos.cmake)

# velkor_em_lotes(<folder>): with VELKOR_UNITY, each C++ target of the folder
# and of the folders below compiles its .cpp files in batches of
# VELKOR_LOTE: a batch file in the target's build folder includes them, and
# they are compiled only through it. CMake's own unity builds include the
# files by their absolute paths, so a clone at another path (CI's next one)
# would find no batch in the compiler cache; here a batch names its files
# relative to itself, and two clones write the same batches. A file that
# must compile alone is listed in cmake/CompiladosSozinhos.cmake (or has the
# source property SKIP_UNITY_BUILD_INCLUSION).
function(velkor_em_lotes pasta)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      _velkor_lotes_do_alvo(${alvo} ${pasta})
    endif()
  endforeach()
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    velkor_em_lotes(${sub})
  endforeach()
endfunction()

function(_velkor_lotes_do_alvo alvo pasta)
  get_target_property(fontes ${alvo} SOURCES)
  get_target_property(pasta_fontes ${alvo} SOURCE_DIR)
  get_target_property(pasta_binaria ${alvo} BINARY_DIR)
  set(arquivos "")
  foreach(f IN LISTS fontes)
    if(NOT f MATCHES "\\.cpp$" OR f MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(caminho "${f}" ABSOLUTE BASE_DIR "${pasta_fontes}")
    # Generated files (moc, resources) and the ones that must stay alone.
    get_source_file_property(sozinho "${caminho}" DIRECTORY ${pasta} SKIP_UNITY_BUILD_INCLUSION)
    file(RELATIVE_PATH relativo ${CMAKE_SOURCE_DIR} "${caminho}")
    if(caminho MATCHES "^${CMAKE_BINARY_DIR}/" OR sozinho OR relativo IN_LIST VELKOR_COMPILADOS_SOZINHOS)
      continue()
    endif()
    list(APPEND arquivos "${caminho}")
  endforeach()
  list(LENGTH arquivos total)
  set(pasta_lotes ${pasta_binaria}/${alvo}_lotes)
  set(numero 0)
  set(inicio 0)
  # A file left alone would still be compiled alone, but a file that two
  # targets of a folder share would not: the folder's other target has made
  # it a header. So even a last file of its own goes in a batch.
  while(inicio LESS total)
    math(EXPR fim "${inicio} + ${VELKOR_LOTE} - 1")
    if(fim GREATER_EQUAL total)
      math(EXPR fim "${total} - 1")
    endif()
    set(lote ${pasta_lotes}/lote_${numero}.cpp)
    set(texto "// The batch ${numero} of ${alvo}, written by the configure.\n")
    set(incluidos "")
    foreach(i RANGE ${inicio} ${fim})
      list(GET arquivos ${i} caminho)
      file(RELATIVE_PATH relativo ${pasta_lotes} "${caminho}")
      string(APPEND texto "#include \"${relativo}\"\n")
      list(APPEND incluidos "${caminho}")
    endforeach()
    file(CONFIGURE OUTPUT ${lote} CONTENT "${texto}")
    set_source_files_properties(${incluidos} DIRECTORY ${pasta} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${alvo} PRIVATE ${lote})
    math(EXPR inicio "${fim} + 1")
    math(EXPR numero "${numero} + 1")
  endwhile()
endfunction()
