#pragma once
#include "SuporteMerenda.h"
