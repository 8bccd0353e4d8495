#pragma once
// The empire level table lives with the other level tables.
#include "data/LevelTables.h"
