# The layer check, run as a test: cmake -DRAIZ=<source root> -P VerificarCamadas.cmake
# Fails when a file includes a header of a layer above its own, when a file
# of the core or the model names a Qt Gui, Widgets, Charts or PrintSupport
# header (<QtWidgets/QDialog> or bare, <QDialog>, <QPixmap>), or when a folder
# holding code has no layer. QT_CABECALHOS, the root of Qt's headers, lets
# the check know the bare names; without it only the module-qualified form is
# caught.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Camadas.cmake)

if(NOT RAIZ)
  message(FATAL_ERROR "RAIZ (the source root) is required")
endif()

# Every source file of the tree, build folders and hidden folders left out.
file(GLOB entradas LIST_DIRECTORIES true RELATIVE ${RAIZ} ${RAIZ}/*)
set(fontes "")
foreach(entrada IN LISTS entradas)
  if(NOT IS_DIRECTORY ${RAIZ}/${entrada} OR entrada MATCHES "^(build|\\.)" OR EXISTS ${RAIZ}/${entrada}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE achados RELATIVE ${RAIZ} ${RAIZ}/${entrada}/*.h ${RAIZ}/${entrada}/*.cpp)
  list(APPEND fontes ${achados})
endforeach()

# The bare names of the headers of Qt's GUI modules.
set(cabecalhos_gui "")
if(QT_CABECALHOS)
  foreach(modulo QtGui QtWidgets QtCharts QtPrintSupport QtOpenGL QtOpenGLWidgets QtSvg QtSvgWidgets)
    file(GLOB nomes LIST_DIRECTORIES false RELATIVE ${QT_CABECALHOS}/${modulo} ${QT_CABECALHOS}/${modulo}/Q*)
    list(APPEND cabecalhos_gui ${nomes})
  endforeach()
  list(FILTER cabecalhos_gui EXCLUDE REGEX "\\.h$")
endif()

# Header name -> the folders that hold it.
foreach(fonte IN LISTS fontes)
  get_filename_component(nome ${fonte} NAME)
  get_filename_component(pasta ${fonte} DIRECTORY)
  list(APPEND "pastas_de_${nome}" ${pasta})
endforeach()

set(erros "")
set(pastas_sem_camada "")
foreach(fonte IN LISTS fontes)
  get_filename_component(pasta ${fonte} DIRECTORY)
  velkor_camada(${pasta} camada)
  if(camada STREQUAL "")
    list(APPEND pastas_sem_camada ${pasta})
    continue()
  endif()
  file(STRINGS ${RAIZ}/${fonte} linhas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(linha IN LISTS linhas)
    if(camada LESS_EQUAL 2)
      if(linha MATCHES "#[ \t]*include[ \t]*<(QtGui|QtWidgets|QtCharts|QtPrintSupport)/")
        list(APPEND erros "${fonte} (camada ${camada}): ${linha}")
        continue()
      endif()
      if(linha MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9]+)>" AND CMAKE_MATCH_1 IN_LIST cabecalhos_gui)
        list(APPEND erros "${fonte} (camada ${camada}): ${linha}")
        continue()
      endif()
    endif()
    if(NOT linha MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    get_filename_component(incluido ${CMAKE_MATCH_1} NAME)
    set(candidatas ${pastas_de_${incluido}})
    if(NOT candidatas)
      continue()  # generated (ui_*.h, the version) or from outside the tree
    endif()
    if(pasta IN_LIST candidatas)
      set(candidatas ${pasta})
    endif()
    # A name held by several folders is fine when one of them is within
    # reach (the build's include path picks that one).
    set(acima "")
    set(ao_alcance FALSE)
    foreach(alvo IN LISTS candidatas)
      velkor_camada(${alvo} camada_alvo)
      if(camada_alvo STREQUAL "" OR camada_alvo LESS_EQUAL camada)
        set(ao_alcance TRUE)
      else()
        list(APPEND acima "${alvo}/${incluido} (camada ${camada_alvo})")
      endif()
    endforeach()
    if(NOT ao_alcance)
      list(JOIN acima ", " acima)
      list(APPEND erros "${fonte} (camada ${camada}) inclui ${acima}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES pastas_sem_camada)
foreach(pasta IN LISTS pastas_sem_camada)
  list(APPEND erros "a pasta ${pasta} tem código mas nenhuma camada em cmake/Camadas.cmake")
endforeach()

list(LENGTH fontes total)
if(erros)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "Inclusões fora das camadas:\n  ${texto}")
endif()
message(STATUS "Camadas conferidas: ${total} arquivos")
