/*
 * Answers questions about the settings through callbacks kept in one static record, so readers
 * need not know the store behind them. Each sound or language read calls its callback again, so a
 * change in the store shows at the next read.
 */
#include "core/SettingsLink.h"

#include "core/SingletonRegistry.h"

namespace Norvik {

namespace {
struct Sources {
    SettingsLink::SoundLoader load;
    SettingsLink::SoundReader current;
    SettingsLink::LangReader lang;
    bool testMode = false;
};

Sources& Current() {
    static Sources sources;
    // Registers the reset once, at first use. It empties the record in place, so references to it
    // stay valid.
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { sources = Sources{}; });
        return true;
    }();
    (void)registered;
    return sources;
}
} // namespace

void SettingsLink::SetSources(SoundLoader load, SoundReader current, LangReader lang) {
    Sources& s = Current();
    s.load = std::move(load);
    s.current = std::move(current);
    s.lang = std::move(lang);
}

void SettingsLink::SetTestMode(bool value) { Current().testMode = value; }

std::optional<SoundSettings> SettingsLink::LoadSound() {
    const Sources& s = Current();
    return s.load ? s.load() : std::nullopt;
}

SoundSettings SettingsLink::CurrentSound() {
    const Sources& s = Current();
    return s.current ? s.current() : SoundSettings{};
}

engine::SystemLanguage SettingsLink::Lang() {
    const Sources& s = Current();
    return s.lang ? s.lang() : engine::SystemLanguage::English;
}

bool SettingsLink::IsTestMode() { return Current().testMode; }

} // namespace Norvik
