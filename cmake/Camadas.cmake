# The program's layers, one per folder. A folder's files may include headers
# of their own layer and of the layers below, never of a layer above; the
# layer check (VerificarCamadas.cmake) fails the tests otherwise.
#   1 core infrastructure: Qt Core only (database layer, data access, codec,
#     paths, INI, XML and zip helpers, log, exceptions, the dialog seam)
#   2 domain model: entities, enumerations, lists
#   3 shared window layer: messages' and dialogs' Qt side, the lost-connection
#     window, focus manager, about box, module registry, query windows
#   4 application modules: access control, settings, each subsystem
#   5 the main window and the dispatcher
# A subfolder (tests included) takes the layer of its nearest listed folder.
set(VELKOR_CAMADAS
  core=1 core/utils=1 tools=1
  model=2 census_model=2
  framework=3
  access=4 settings=4 action_log=4
  academic=4 schools_staff=4 classes=4 students=4 results=4 records=4
  minutes=4 census=4 reports=4 meals_stock=4 library=4
  main_window=5 app=5 bench=5)

# velkor_camada(<folder relative to the source root> <out>): the folder's
# layer, or empty when no listed folder holds it.
function(velkor_camada pasta saida)
  set(melhor "")
  set(camada "")
  foreach(par IN LISTS VELKOR_CAMADAS)
    string(REPLACE "=" ";" par "${par}")
    list(GET par 0 p)
    list(GET par 1 c)
    if(pasta STREQUAL p OR pasta MATCHES "^${p}/")
      string(LENGTH "${p}" n)
      string(LENGTH "${melhor}" m)
      if(n GREATER m)
        set(melhor "${p}")
        set(camada ${c})
      endif()
    endif()
  endforeach()
  set(${saida} "${camada}" PARENT_SCOPE)
endfunction()
