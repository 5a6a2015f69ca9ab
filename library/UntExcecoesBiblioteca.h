#pragma once
// The refusals of the library; the module declares its own here as it grows.
#include "UntExcecoes.h"
