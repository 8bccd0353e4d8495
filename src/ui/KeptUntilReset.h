#pragma once
// Process-wide values that the singletons' reset puts back to their default, so tests start from a clean
// state: the hooks a component is handed, the lists of live components.
#include "core/SingletonRegistry.h"

namespace Norvik {

// The one `T` of `Owner` (each owner type has its own), default-made and made so again at each reset.
template <class T, class Owner>
T& KeptUntilReset() {
    static T value;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { value = T{}; });
        return true;
    }();
    (void)registered;
    return value;
}

} // namespace Norvik
