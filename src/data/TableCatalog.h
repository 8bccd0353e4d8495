#pragma once
// The tables the start-up sequence loads after the content download, in its fixed order, and the
// routine that loads them one after another, each within its slice of 0..100.
#include "data/SingletonTable.h"

#include <vector>

namespace Norvik {

// Every downloaded table (the built-in start-up texts are loaded on their own, first).
std::vector<ISingletonTableLoader*> AllTableLoaders();

// Table i of n reports within 100/n*i .. 100/n*(i+1) (the last exactly 100); after each table its upper
// bound is reported once more. Tables load strictly one at a time.
engine::Routine DoLoadTables(std::vector<ISingletonTableLoader*> loaders, ProgressCallback onPercent);

} // namespace Norvik
