/*
 * Ties a button on the same object to a web address, which is read at each click, so `Url` may
 * still change after `Start`.
 */
#include "ui/helpWiki.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"

namespace Norvik {

void helpWiki::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe([this] { OnClick(); }).AddTo(Subscriptions());
}

void helpWiki::OnClick() {
    if (Url.empty()) {
        engine::Log("ui").Warn("Empty Url");
        return;
    }
    engine::platform::Platform::Urls().Open(Url);
}

} // namespace Norvik
