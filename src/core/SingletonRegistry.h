#pragma once
// Every singleton base registers how to forget its instance, so tests can start from a clean process state.
#include <functional>

namespace Norvik {

class SingletonRegistry {
public:
    static void AddReset(std::function<void()> reset);
    // Forgets every singleton instance and flag (plain singletons are deleted). Tests only.
    static void ResetAllForTests();
};

} // namespace Norvik
