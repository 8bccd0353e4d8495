#include "ui/UISound.h"

#include "core/SingletonRegistry.h"

namespace Norvik {

UISound::Sink& UISound::Current() {
    static Sink sink;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { sink = nullptr; });
        return true;
    }();
    (void)registered;
    return sink;
}

} // namespace Norvik
