/*
 * Shows the gremlin chosen in PlayerSelect and opens the pendant popup from its slot. A new choice
 * goes through UpdateGremlin to UpdateView, which passes the image id and grade to the view
 * component, or zeros when there is nothing to show. The view spawns the figure in a coroutine and
 * compares the id with m_wantedId on arrival, because the choice may have changed meanwhile.
 * m_loading counts the spawns still running and tells Close whether to hide the busy indicator.
 */
#include "gremlin/GremlinDesignWindow.h"

#include "gremlin/GremlinPendantOne.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinSingle.h"
#include "gremlin/IGremlinPendantPopup.h"

#include "hero/HeroSceneWidgets.h"

#include "core/GameCommon.h"
#include "core/HelperCoroutine.h"
#include "core/ResourceAtlas.h"
#include "core/SinglePool.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerPendant.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIEquipSlot.h"
#include "ui/WaitingSingle.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Norvik::Gremlin {

using namespace Hero::widgets;
using Player::PlayerGremlin;
using Player::PlayerSelect;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

const engine::Log s_log("gremlin");

// Null when there is no GameCommon or its waiting object is of another type; the callers then go
// on without an indicator.
WaitingSingle* Waiting() {
    auto* common = GameCommon::Instance();
    return common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr;
}

void NoPendant() { ToastMessageBox::PutFailed(TermLookup::GetValue("info_no_pendant_remain")); }

} // namespace

// ---- view: figure and grade frame

void GremlinDesignWindowView::Start() { SetText(m_dismissText.Get(), TermLookup::GetValue("button_gremlin_free")); }

void GremlinDesignWindowView::OnDestroy() { GiveBack(); }

// Clears the handle after the despawn, so a repeated call does nothing. OnDestroy can therefore
// follow a Close that already gave the figure back.
void GremlinDesignWindowView::GiveBack() {
    if (auto* figure = m_gremlinSingle.Get()) figure->Despawn();
    m_gremlinSingle = nullptr;
}

void GremlinDesignWindowView::SetGremlin(int imageId) {
    // The picture stands in for a figure the pool cannot give.
    SetSprite(m_gremlinPicture.Get(), imageId > 0 ? Player::PlayerGremlinUtil::GetSpriteVertical(imageId) : std::nullopt, true);
    // Set before any early return, so that a spawn still running for an earlier id can be told
    // apart. If 7 is loading when 9 is asked for, the 7 is turned away in Arrived.
    m_wantedId = imageId;
    if (imageId <= 0) {
        GiveBack();
        return;
    }
    if (auto* figure = m_gremlinSingle.Get(); figure && figure->GetId() == imageId) {
        if (!figure->gameObject().activeSelf()) figure->gameObject().SetActive(true);
        return;
    }
    GiveBack();
    SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Gremlin);
    // With no pool, or one that answers no to both checks for this id, no spawn starts and the
    // picture set above stays on show.
    if (!pool || (!pool->HasLocation(imageId) && !pool->ExitsId(imageId))) return;
    // Paired with the decrement in DoSpawn, which runs after the await even when nothing was
    // spawned.
    ++m_loading;
    // On the persistent runner: a figure that arrives after this window closed still goes back to the pool.
    HelperCoroutine::Start(DoSpawn(engine::Ref<GremlinDesignWindowView>(this), imageId));
}

// Takes the view as a Ref because the view may be destroyed during the await. In that case nobody
// is left to own the figure, and the coroutine hands it back itself.
engine::Routine GremlinDesignWindowView::DoSpawn(engine::Ref<GremlinDesignWindowView> self, int id) {
    engine::Ref<engine::GameObject> spawned;
    if (SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Gremlin)) {
        auto loading = [] {
            if (auto* waiting = Waiting()) waiting->Show({0, 0, 0});
        };
        // Capturing `spawned` by reference works because it lives in the coroutine frame, which
        // outlasts the awaited spawn.
        engine::Routine spawn = pool->DoSpawnAsync(id, true, loading, [&spawned](engine::GameObject* go) { spawned = go; });
        co_await std::move(spawn);
    }
    if (auto* me = self.Get()) {
        --me->m_loading;
        me->Arrived(id, spawned.Get());
    } else if (auto* go = spawned.Get()) {
        SinglePoolManager::Despawn(go);
    }
}

void GremlinDesignWindowView::Arrived(int id, engine::GameObject* go) {
    GiveBack();
    if (auto* waiting = Waiting()) waiting->Hide(this, {});
    auto* figure = go ? go->GetComponent<GremlinSingle>() : nullptr;
    // Rejects an object without a GremlinSingle and a figure that is no longer wanted. Close sets
    // m_wantedId to 0 and SetGremlin spawns only ids above 0, so a figure arriving after Close
    // fails this test.
    if (!figure || id != m_wantedId) {
        if (go) SinglePoolManager::Despawn(go);
        return;
    }
    // Stored before the root is checked, so a figure that could not be placed is still given back
    // by a later GiveBack.
    m_gremlinSingle = figure;
    auto* root = m_gremlinSingleRoot.Get();
    if (!root) return;
    figure->SetParent(*root, false);
    figure->transform().SetLocalPosition({0, 0, 0});
    figure->SetLocalScale({1, 1, 1});
    figure->Show();
    figure->Play(GremlinSingle::SituationKind::Idle);
    figure->SetInteractable(true);
    // The picture is cleared only once the figure is in place, so it covers the whole loading
    // time.
    SetSprite(m_gremlinPicture.Get(), std::nullopt);
}

// Each call with a valid grade starts the fade again from m_fromAlpha, including a redraw of the
// same gremlin.
void GremlinDesignWindowView::SetGrade(int grade) {
    auto* image = m_gremlinGrade.Get();
    if (!image) return;
    auto* atlas = ResourceAtlas::Instance();
    const auto sprite = grade > 0 && atlas ? atlas->GetGremlinGrade(grade) : std::nullopt;
    // A grade of 0 or less, a missing atlas and an unknown grade all end here, so the frame of the
    // previous gremlin does not linger.
    if (!sprite) {
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(&*sprite);
    auto colour = image->color();
    colour.a = m_fromAlpha;
    image->SetColor(colour);
    // Has to follow SetSprite, since the native size is taken from the sprite.
    image->SetNativeSize();
    image->SetEnabled(true);
    engine::DOFade(*image, m_toAlpha, m_duration);
}

void GremlinDesignWindowView::Close() {
    if (m_loading > 0)
        if (auto* waiting = Waiting()) waiting->Hide(this, {});
    // Makes every spawn still running unwanted. m_loading is not reset here, because each of those
    // spawns still counts itself down in DoSpawn.
    m_wantedId = 0;
    GiveBack();
}

// ---- window

engine::GameObject& GremlinDesignWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The middle of the manage view.
    auto& root = MakeRect(scene, "GremlinDesignWindow", parent, {20, -40, 640, 880});
    auto& view = root.AddComponent<GremlinDesignWindowView>();
    view.m_gremlinGrade = &MakeImage(scene, "GremlinGrade", &root, {0, 60, 420, 420});
    view.m_gremlinPicture = &MakeImage(scene, "GremlinPicture", &root, {0, 60, 360, 400});
    view.m_gremlinSingleRoot = MakeRect(scene, "GremlinSingleRoot", &root, {0, -80, 10, 10}).rectTransform();
    auto& nameFrame = MakeRect(scene, "NameFrame", &root, {0, 380, 400, 60});
    nameFrame.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
    view.m_nameFrameRoot = &nameFrame;
    auto& menu = MakeRect(scene, "MenuRoot", &root, {0, -330, 600, 160});
    view.m_menuRoot = &menu;
    view.m_dismissText = &MakeLabel(scene, "DismissText", &menu, {-200, -60, 180, 34});
    auto& window = root.AddComponent<GremlinDesignWindow>();
    // m_popupRoot and m_gremlinOwn are not set in this method. Until m_popupRoot is set,
    // PendantPopup(true) builds nothing and returns null.
    window.m_view = &view;
    auto& slot = GremlinPendantOne::Build(scene, &menu);
    slot.rectTransform()->SetAnchoredPosition({200, 10});
    window.m_pendantOne = slot.GetComponent<GremlinPendantOne>();
    window.SetUseBackButtonStack(false);
    return root;
}

void GremlinDesignWindow::Start() {
    engine::Ref<GremlinDesignWindow> self(this);
    // AddTo ties the subscription to this window, and the handler goes through a Ref instead of a
    // bare `this`.
    PlayerSelect::Instance().Gremlin.Subscribe([self](const std::shared_ptr<Player::PlayerGremlinInfo>& info) {
        if (auto* me = self.Get()) me->UpdateGremlin(info);
    }).AddTo(*this);
    if (auto* slot = m_pendantOne.Get()) {
        engine::Ref<GremlinPendantOne> one(slot);
        OnPress(slot->m_button.Get(), *this, [self, one] {
            if (auto* me = self.Get()) me->OnClick_Pendant(one.Get());
        });
    }
}

// With `build` false this only looks up a popup that already exists. The result is null when there
// is none, and also when the window does not implement IGremlinPendantPopup.
IGremlinPendantPopup* GremlinDesignWindow::PendantPopup(bool build) {
    auto* window = m_pendantEquipWindow.Get();
    if (!window && build) {
        auto* parent = m_popupRoot.Get();
        window = parent ? BaseWindow::OpenByAddress(IGremlinPendantPopup::kAddress, m_pendantEquipWindow, *parent) : nullptr;
        if (window) window->Init();
    }
    return dynamic_cast<IGremlinPendantPopup*>(window);
}

void GremlinDesignWindow::Init(Action completed) {
    // Builds the popup ahead of time only if its address is registered; otherwise the first click
    // on the slot tries again.
    PendantPopup(engine::PrefabRegistry::Has(IGremlinPendantPopup::kAddress));
    if (auto* view = m_view.Get()) view->Close();
    BaseWindow::Init(std::move(completed));
}

void GremlinDesignWindow::Show(Action completed, bool ani) {
    if (auto* slot = m_pendantOne.Get()) slot->Close();
    engine::Ref<GremlinDesignWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* slot = me->m_pendantOne.Get()) slot->Show();
                // Close gave the figure back, so a reopened window needs this redraw even if the
                // selection is unchanged.
                me->m_gremlinInfo = PlayerSelect::Instance().Gremlin.Value();
                me->UpdateView();
            }
            if (completed) completed();
        },
        ani);
}

// `ani` is ignored: the base close is always asked to animate, and the figure is gone before that
// starts.
void GremlinDesignWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (auto* view = m_view.Get()) view->Close();
    BaseWindow::Close(std::move(completed), true);
}

void GremlinDesignWindow::UpdateGremlin(const std::shared_ptr<Player::PlayerGremlinInfo>& info) {
    m_gremlinInfo = info;
    UpdateView();
}

void GremlinDesignWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* slot = m_pendantOne.Get();
    // The uid is looked up again because a record can still be held here after its gremlin has
    // left PlayerGremlin. Such a record is drawn as no selection.
    if (m_gremlinInfo && PlayerGremlin::Instance().ExistsInfoById(m_gremlinInfo->uid)) {
        const Player::PlayerGremlinInfoDto dto(m_gremlinInfo);
        // Passes false so that a mere redraw never builds the popup; one that exists follows the
        // new gremlin.
        if (auto* popup = PendantPopup(false)) popup->SetGremlinUId(m_gremlinInfo->uid);
        view->SetGremlin(dto.GetImageId());
        view->SetGrade(dto.GetGrade());
        if (slot) {
            if (auto* button = slot->m_button.Get()) button->SetInteractable(true);
            slot->SetPendantImage(dto.GetPendantImage());
        }
        SetActive(view->m_menuRoot.Get(), true);
        SetActive(view->m_nameFrameRoot.Get(), true);
        return;
    }
    if (slot) slot->Clear();
    view->SetGremlin(0);
    view->SetGrade(0);
    SetActive(view->m_menuRoot.Get(), false);
    SetActive(view->m_nameFrameRoot.Get(), false);
}

void GremlinDesignWindow::OnClick_Pendant(GremlinPendantOne* one) {
    SfxManager::Play(SfxKind::ui_slot_common);
    auto gremlin = m_gremlinInfo;
    // With no record held, the gremlin of the cell selected in GremlinOwnOne is used instead.
    if (!gremlin) {
        auto cell = PlayerSelect::Instance().GremlinOwnOne.Value();
        gremlin = cell.Get() ? cell->Info() : nullptr;
    }
    if (!gremlin) return NoPendant();
    auto& pendants = Player::PlayerPendant::Instance();
    const auto current = pendants.GetInfoByAssignId(gremlin->uid);
    // An empty list ends the click here, whatever `current` holds, before a popup is built.
    if (pendants.GetEquipableInfoListByGremlinInfo(*gremlin).empty()) return NoPendant();
    auto* popup = PendantPopup(true);
    auto* window = m_pendantEquipWindow.Get();
    if (!popup || !window) {
        s_log.Warn("the pendant popup is not available");
        return NoPendant();
    }
    auto* own = m_gremlinOwn.Get();
    if (own) own->PendantPopup(true);
    engine::Ref<GremlinOwnWindow> ownRef(own);
    // Undoes the PendantPopup(true) call above when the popup closes. The list window may be gone
    // by then, hence the Ref.
    window->onClosed = [ownRef] {
        if (auto* list = ownRef.Get()) list->PendantPopup(false);
    };
    auto* equipSlot = one ? one->GetEquipSlot() : nullptr;
    if (equipSlot) window->SetEquippedSlot(*equipSlot);
    popup->SetGremlinUId(gremlin->uid);
    popup->SetInfoList(current, gremlin);
    window->Show([] { SfxManager::Play(SfxKind::ui_slot_common); }, true);
    engine::Ref<UIEquipSlot> slotRef(equipSlot);
    // Makes a handler from one slot animation and one sound. The handlers outlive this call, so
    // they hold the slot by Ref and do nothing when it is null or destroyed.
    auto play = [slotRef](void (UIEquipSlot::*animate)(float), SfxKind sound) {
        return [slotRef, animate, sound] {
            if (auto* s = slotRef.Get()) {
                (s->*animate)(0.1f);
                s->PlayFx(true, static_cast<int>(sound));
            }
        };
    };
    popup->SetOnDeployed(play(&UIEquipSlot::Deployed, SfxKind::result_deploy_pendant));
    popup->SetOnSwitched(play(&UIEquipSlot::Switched, SfxKind::result_deploy_pendant));
    popup->SetOnUnequipped(play(&UIEquipSlot::UnEquipped, SfxKind::result_del_equip));
}

} // namespace Norvik::Gremlin
