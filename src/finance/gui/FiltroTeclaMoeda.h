#pragma once
// The money key filters moved to the shared widgets; this name keeps older includes working.
#include "widgets/FiltroTeclaMoeda.h"
