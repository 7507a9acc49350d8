#pragma once
// Moved to src/db (shared by the registries and the store).
#include "db/ResultadoExclusao.h"
