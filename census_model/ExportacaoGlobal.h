#pragma once
// Everything that crosses the boundary of the Exportacao library is marked
// with this: the program and the census parser packages create and free the
// same objects, so their code, virtual tables and type information must live
// here, once, and stay loaded while a package comes and goes.
#if defined(_WIN32)
#  if defined(EXPORTACAO_BUILD)
#    define EXPORTACAO_EXPORT __declspec(dllexport)
#  else
#    define EXPORTACAO_EXPORT __declspec(dllimport)
#  endif
#else
#  define EXPORTACAO_EXPORT __attribute__((visibility("default")))
#endif
