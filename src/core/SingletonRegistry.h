#pragma once
// Every singleton base registers how to forget its instance, so tests can start from a clean process state.
#include <cstddef>
#include <functional>

namespace Norvik {

class SingletonRegistry {
public:
    static void AddReset(std::function<void()> reset);
    // Kinds of singleton made so far in the process (each kind registers once, at its first instance).
    static std::size_t Count();
    // Forgets every singleton instance and flag (plain singletons are deleted). Tests only.
    static void ResetAllForTests();
};

} // namespace Norvik
