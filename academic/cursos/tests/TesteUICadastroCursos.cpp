#include "SuporteCursos.h"
