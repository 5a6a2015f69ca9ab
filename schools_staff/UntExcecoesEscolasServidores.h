#pragma once
// The refusals of schools and staff; the module declares its own here as it grows.
#include "UntExcecoes.h"
