#pragma once
// What the exploration and colonisation windows call in the island scene's own windows: the world map
// and the owned-island list. Each of those registers itself here while it lives; until one does, the
// call finds nothing and is logged.
#include "core/IslandRules.h"
#include "core/SubsystemLink.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerIsland.h"
#include "ui/DialogBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvik::Island {

class IIslandWorldWindow {
public:
    virtual ~IIslandWorldWindow() = default;
    // Puts a newly taken island on the map.
    virtual void AddRxIsland(const Player::PlayerIsland::RxInfoPtr& island) = 0;
    // Redraws the map cell of one island (nothing when the map has none).
    virtual void RefreshOne(std::int64_t islandId) = 0;
};

class IIslandOwnWindow {
public:
    virtual ~IIslandOwnWindow() = default;
    // Builds the owned-island list again from the store.
    virtual void ReloadOnes() = 0;
};

// A non-owning pointer to a window known by one of the interfaces above; it reads as null once the
// window's object is destroyed.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* impl) { Set(impl); }   // NOLINT: set like a pointer
    void Set(I* impl) {
        m_impl = impl;
        auto* object = dynamic_cast<engine::Object*>(impl);
        m_life = object ? object->LifeHandle() : nullptr;
    }
    I* Get() const { return m_life && !m_life->alive ? nullptr : m_impl; }

private:
    I* m_impl = nullptr;
    std::shared_ptr<engine::LifeToken> m_life;
};

using IslandWorldWindowLink = SubsystemLink<IIslandWorldWindow>;
using IslandOwnWindowLink = SubsystemLink<IIslandOwnWindow>;

// Hands a reply's empire level to the empire level-up panel; it plays after `delay` seconds when the
// level is a real rise. Nothing happens without a panel.
void PlayEmpireLevelUp(int level, float delay);

// Opens the shared confirm dialog with a note of `text` and `buttons`; `ok` runs after it closed with OK.
// False, and nothing is shown, without the dialog.
bool AskNote(const std::string& text, BoxButton buttons, std::function<void()> ok);

// The failure toast of a refused call, with the status text.
void PutFailedStatus(Network::HttpStatusCode status);

} // namespace Norvik::Island
