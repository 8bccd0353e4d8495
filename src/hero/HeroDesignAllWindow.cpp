/*
 * Shows one hero figure turned on its side, and holds the figure helpers that HeroDesignWindow
 * uses too. Open shows the window and passes the image id to UpdateView, which sets the root
 * upright, asks the holder for the figure and turns the root once the figure is placed. Close puts
 * the root upright again and releases the figure, so the next Open starts from the same state.
 */
#include "hero/HeroDesignAllWindow.h"

#include "hero/HeroBackdropWindow.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"

#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"
#include "ui/WaitingSingle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;

void ShowIdleFigure(HeroSingleHolder& holder, int imageId, std::function<void(HeroSingle&)> placed) {
    holder.Show(imageId, [placed = std::move(placed)](HeroSingle* figure) {
        // Without a figure nothing is played and placed does not run, so a caller cannot count on
        // its callback.
        if (!figure) return;
        figure->Play(HeroSingle::EmotionKind::_11);
        figure->SetInteractable(true);
        if (placed) placed(*figure);
    });
}

void ReleaseFigure(HeroSingleHolder& holder) {
    auto* common = GameCommon::Instance();
    // The holder's address tells the spinner whose wait to end. The cast also covers a missing
    // GameCommon or a waiting object of another type; the figure is released in either case.
    if (auto* waiting = common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr) waiting->Hide(&holder, {});
    holder.Release();
}

HeroDesignAllWindow* OpenDesignAll(engine::Ref<BaseWindow>& held, engine::Component& opener) {
    // An opener at the top of the hierarchy has no parent, so its own object takes the window
    // instead.
    auto* parent = opener.transform().parent();
    engine::GameObject& beside = parent ? parent->gameObject() : opener.gameObject();
    auto* window = BaseWindow::OpenByAddress(HeroDesignAllWindow::kPrefabAddress, held, beside);
    return dynamic_cast<HeroDesignAllWindow*>(window);
}

HeroSingle* HeroDesignAllWindowView::GetHeroSingle() const {
    auto* holder = m_heroSingle.Get();
    return holder ? holder->Figure() : nullptr;
}

void HeroDesignAllWindowView::Start() {
    if (auto* rotate = m_rotateButton.Get()) rotate->SetLabel(Term("button_hero_rotate"));
}

engine::GameObject& HeroDesignAllWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [root, view, window] = MakeBackdropWindow<HeroDesignAllWindowView, HeroDesignAllWindow>(scene, "HeroDesignAllWindow", parent, {0.04f, 0.05f, 0.08f, 0.96f});
    auto& figureRoot = MakeRect(scene, "HeroSingleRoot", &root, {0, 0, 0, 0});
    view.m_heroSingleRoot = &figureRoot;
    auto& holder = root.AddComponent<HeroSingleHolder>();
    holder.SetRoot(&figureRoot.transform());
    view.m_heroSingle = &holder;
    view.m_rotateButton = &MakeButton(scene, "BtnRotate", &root, {820, -470, 220, 80});
    root.SetActive(false);
    return root;
}

void HeroDesignAllWindow::Start() {
    if (auto* view = m_view.Get()) OnClick(view->m_rotateButton.Get(), *this, [this] { OnClick_Rotate(); });
}

void HeroDesignAllWindow::Open(int imgid, int jobid) {
    Show({}, true);
    UpdateView(imgid, jobid);
}

void HeroDesignAllWindow::UpdateView(int id, int jobid) {
    (void)jobid;
    auto* view = m_view.Get();
    auto* holder = view ? view->m_heroSingle.Get() : nullptr;
    auto* root = view ? view->m_heroSingleRoot.Get() : nullptr;
    if (!holder || !root) return;
    auto* shown = holder->Figure();
    // Only a change of figure resets the root. With figure 12 shown, a call for 12 leaves the root
    // turned, while a call for 15 sets it upright first, so that the new figure is placed under an
    // unturned root.
    if (id > 0 && (!shown || shown->GetId() != id)) {
        root->transform().SetLocalPosition(kRootPosition);
        root->transform().SetLocalScale(kRootScale);
        root->transform().SetLocalEulerAngles({0, 0, 0});
    }
    // The callback may run after this call, so the root is held by a Ref. The angle is absolute,
    // so turning a root that is already turned leaves it at 90 degrees.
    engine::Ref<engine::GameObject> turned(root);
    ShowIdleFigure(*holder, id, [turned](HeroSingle&) {
        if (auto* r = turned.Get()) r->transform().SetLocalEulerAngles(kRootTurned);
    });
}

void HeroDesignAllWindow::Show(Action completed, bool ani) {
    (void)ani;
    BaseWindow::Show(std::move(completed), true);
}

void HeroDesignAllWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (VoiceManager::IsPlaying()) VoiceManager::Stop();
    auto* view = m_view.Get();
    auto* holder = view ? view->m_heroSingle.Get() : nullptr;
    auto* profile = m_profileWindow.Get();
    auto* common = GameCommon::Instance();
    // HeroDesignWindow closes the top bar before it opens this view, and this brings it back. With
    // no profile window set, the bar is shown.
    if (auto* bar = common ? common->GetGameStatus() : nullptr; bar && !(profile && profile->activeInHierarchy())) bar->Show({}, true);
    if (auto* root = view ? view->m_heroSingleRoot.Get() : nullptr) root->transform().SetLocalEulerAngles({0, 0, 0});
    if (holder) ReleaseFigure(*holder);
    BaseWindow::Close(std::move(completed), true);
}

void HeroDesignAllWindow::OnClick_Rotate() {
    SfxManager::Play(SfxKind::ui_btn_common);
    Close({}, true);
}

} // namespace Norvik::Hero
