#pragma once
// The content packs the science screens lay themselves out from (the research tree's grid, the
// navigator's graphs), loaded once for the component that shows them.
#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <boost/json/fwd.hpp>

namespace Norvik::Science {

// Loads the JSON content at `address` for `owner` and hands it to `build(owner, document)` while the
// owner lives and its `ready` flag is still clear; the flag is set once the content is built, or with a
// warning naming `what` when the content is missing (at once) or does not load.
template <class Owner, class Build>
void LoadContentOnce(Owner& owner, bool Owner::*ready, const char* address, const char* what, Build build) {
    static const engine::Log log("science");
    if (!engine::AssetSystem::Get().Exists(address)) {
        log.Warn("no {} at {}", what, address);
        owner.*ready = true;
        return;
    }
    engine::Ref<Owner> self(&owner);
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::JsonAsset>(address);
    handle.OnCompleted([self, ready, what, build](const engine::AssetHandle<engine::JsonAsset>& loaded) {
        auto* me = self.Get();
        if (!me || me->*ready) return;
        if (const auto* content = loaded.Result()) build(*me, content->value());
        else log.Warn("the {} did not load", what);
        me->*ready = true;
    });
}

} // namespace Norvik::Science
