/*
 * Creates the profile windows under one tagged root, links them to each other and then opens,
 * closes or refreshes them as a group. Build keeps the root inactive until the links are set,
 * since activating it lets Awake publish the holder through MyInfoAccountInfoLink; OnDestroy
 * withdraws it again. Show opens the information window at once, while Request_EmpireInfo opens it
 * only after the server has answered.
 */
#include "lobby/MyInfoAccountInfo.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoDesignWindow.h"
#include "lobby/MyInfoHeroEquipWindow.h"
#include "lobby/MyInfoManageAccountWindow.h"
#include "lobby/MyInfoRankWindow.h"
#include "lobby/MyInfoTitleWindow.h"
#include "lobby/MyInfoWindow.h"
#include "lobby/OptionWindow.h"

#include "network/actions/HttpActionEmpire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Norvik::Lobby {

using namespace widgets;

engine::GameObject& MyInfoAccountInfo::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "MyInfoAccountInfo", parent);
    root.SetActive(false);
    root.SetTag(TAG);
    auto& holder = root.AddComponent<MyInfoAccountInfo>();
    auto& info = MyInfoWindow::Build(scene, &root);
    holder.m_myInfoWindow = &info;
    // The summary panel is part of the information window; the other windows lie above it.
    MyInfoDesignWindow::Build(scene, &info.gameObject());
    auto& title = MyInfoTitleWindow::Build(scene, &root);
    auto& rank = MyInfoRankWindow::Build(scene, &root);
    auto& hero = MyInfoHeroEquipWindow::Build(scene, &root);
    auto& account = MyInfoManageAccountWindow::Build(scene, &root);
    auto& option = OptionWindow::Build(scene, &root);
    info.m_changeTitle = &title;
    info.m_totalRank = &rank;
    info.m_heroBaloon = &hero;
    info.m_manageAccount = &account;
    info.m_optionWindow = &option;
    title.m_myInfo = &info;
    // The portrait window calls back into the information window to play the effect of a changed
    // hero icon, so these two are linked both ways.
    hero.m_myInfo = &info;
    // Awake registers the holder, now that its windows are wired.
    root.SetActive(true);
    return root;
}

MyInfoAccountInfo* MyInfoAccountInfo::Get() {
    auto* world = engine::World::Current();
    auto* go = world ? world->FindWithTag(TAG) : nullptr;
    return go ? go->GetComponent<MyInfoAccountInfo>() : nullptr;
}

void MyInfoAccountInfo::Awake() { MyInfoAccountInfoLink::Set(this); }

void MyInfoAccountInfo::OnDestroy() { MyInfoAccountInfoLink::Unset(this); }

void MyInfoAccountInfo::Show() {
    gameObject().SetActive(true);
    if (auto* window = m_myInfoWindow.Get()) window->Show({}, true);
}

bool MyInfoAccountInfo::IsShow() const { return gameObject().activeSelf(); }

// Closes the open windows below the holder but leaves the holder's own object active. IsShow
// reports that object's state, not whether a window is open.
void MyInfoAccountInfo::Close() {
    for (auto* window : gameObject().GetComponentsInChildren<BaseWindow>(false))
        if (window->IsShow()) window->Close({}, true);
}

void MyInfoAccountInfo::Request_EmpireInfo() {
    // The answer may arrive after the holder is destroyed, so the callback holds a Ref and tests
    // it. A failed request shows a toast and opens nothing.
    engine::Ref<MyInfoAccountInfo> self(this);
    std::make_shared<Network::HttpAction_Empire_Info>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                if (auto* me = self.Get())
                    if (auto* window = me->m_myInfoWindow.Get()) window->Show({}, true);
            },
            [](Network::HttpStatusCode status) { ToastStatus(status); })
        ->RequestAsync();
}

} // namespace Norvik::Lobby
