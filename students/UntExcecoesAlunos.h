#pragma once
// The refusals of students; the module declares its own here as it grows.
#include "UntExcecoes.h"
