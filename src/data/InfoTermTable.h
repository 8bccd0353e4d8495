#pragma once
// The term table lives with the other text tables.
#include "data/TextTables.h"
