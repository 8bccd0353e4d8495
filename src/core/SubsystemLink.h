#pragma once
// Where a subsystem that stands apart from the core registers the one object the core calls into (the
// aide figure, the whisper history file, the chat socket, the tutorial manager, the download queue).
// The object registers itself while it lives; a scene object reads as absent once it is destroyed, so
// the core's calls simply find nothing. Forgotten between tests with the singletons.
#include "core/SingletonRegistry.h"

#include "engine/core/Object.h"

#include <memory>

namespace Norvik {

template <class I>
class SubsystemLink {
public:
    // The registered object, or null when there is none (or it was destroyed).
    static I* Get() {
        if (s_life && !s_life->alive) return nullptr;
        return s_current;
    }
    // Registers `impl` (null forgets the current one).
    static void Set(I* impl) {
        RegisterReset();
        s_current = impl;
        auto* object = dynamic_cast<engine::Object*>(impl);
        s_life = object ? object->LifeHandle() : nullptr;
    }
    // Forgets `impl` if it is the registered one; a newer registration stays.
    static void Unset(const I* impl) {
        if (s_current == impl) Set(nullptr);
    }

private:
    static void RegisterReset() {
        static const bool registered = [] {
            SingletonRegistry::AddReset([] {
                s_current = nullptr;
                s_life.reset();
            });
            return true;
        }();
        (void)registered;
    }
    static inline I* s_current = nullptr;
    static inline std::shared_ptr<engine::LifeToken> s_life;
};

} // namespace Norvik
