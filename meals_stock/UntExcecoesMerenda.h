#pragma once
// The refusals of school meals and stock; the module declares its own here as it grows.
#include "UntExcecoes.h"
