/*
 * Builds one panel per gremlin slot kind and keeps its option rows and buttons in step with the
 * selected gremlin cell. `Build` wires the view and leaves the panel hidden, `Start` subscribes to
 * `PlayerSelect.GremlinOwnOne`, and each notification runs `UpdateSelectOne`. A button press sends
 * an assign or release request, guarded by the shared `m_pending` flag. A successful reply pushes
 * the hero and then the same gremlin cell back through `PlayerSelect`, which brings control round
 * to `UpdateSelectOne` again.
 */
#include "gremlin/GremlinOwnBaloon.h"

#include "gremlin/GremlinRoster.h"

#include "hero/HeroOwnOne.h"
#include "hero/HeroSceneWidgets.h"

#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::Gremlin {

using namespace Hero::widgets;
using Player::PlayerSelect;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

// Taking off a gremlin whose hero is gone already counts as done.
constexpr Network::HttpStatusCode kNoHeroInfo = Network::HttpStatusCode::_122;

void ToastStatus(Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); }

} // namespace

void GremlinOwnBaloonView::Start() {
    if (auto* b = m_btnDeployOne.Get()) b->SetLabel(TermLookup::GetValue("button_deploy"));
    if (auto* b = m_btnSwitchOne.Get()) b->SetLabel(TermLookup::GetValue("button_switch"));
    if (auto* b = m_btnUnEqipOne.Get()) b->SetLabel(TermLookup::GetValue("button_unequip"));
}

// An index outside 0 to `OptionCount() - 1` is ignored, here and in `SetOptionData`, so callers
// may pass one without a check of their own.
void GremlinOwnBaloonView::SetOptionVisible(int index, bool visible) {
    if (index >= 0 && index < OptionCount()) SetActive(m_optionArray[static_cast<size_t>(index)].root.Get(), visible);
}

void GremlinOwnBaloonView::SetOptionData(int index, const std::string& title, const std::string& desc) {
    if (index < 0 || index >= OptionCount()) return;
    SetText(m_optionArray[static_cast<size_t>(index)].title.Get(), title);
    SetText(m_optionArray[static_cast<size_t>(index)].desc.Get(), desc);
}

engine::GameObject& GremlinOwnBaloon::Build(engine::Scene& scene, engine::GameObject* parent, Player::GremlinTypeKind typeKind) {
    auto& root = MakeRect(scene, "GremlinOwnBaloon", parent, {0, 0, 460, 420});
    root.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.18f, 0.95f});
    auto& view = root.AddComponent<GremlinOwnBaloonView>();
    view.m_form = &root;
    view.m_titleLabel = &MakeLabel(scene, "Title", &root, {0, 170, 420, 44});
    for (int i = 0; i < view.OptionCount(); ++i) {
        // Rows step down by 50 from y 110, so the four sit at 110, 60, 10 and -40, above the
        // buttons at -160.
        auto& row = MakeRect(scene, "Option", &root, {0, 110.0f - 50.0f * i, 420, 44});
        auto& option = view.m_optionArray[static_cast<size_t>(i)];
        option.root = &row;
        option.title = &MakeLabel(scene, "Title", &row, {-60, 0, 290, 44});
        option.desc = &MakeLabel(scene, "Desc", &row, {150, 0, 110, 44});
        // A row stays hidden until `UpdateSelectOne` has data for it.
        row.SetActive(false);
    }
    // Deploy sits alone in the middle while the other two sit left and right of it and would
    // overlap it; `UpdateSelectOne` shows at most one of the three at a time.
    view.m_btnDeployOne = &MakeButton(scene, "BtnDeploy", &root, {0, -160, 200, 64});
    view.m_btnSwitchOne = &MakeButton(scene, "BtnSwitch", &root, {-110, -160, 200, 64});
    view.m_btnUnEqipOne = &MakeButton(scene, "BtnUnequip", &root, {110, -160, 200, 64});
    auto& balloon = root.AddComponent<GremlinOwnBaloon>();
    balloon.m_view = &view;
    balloon.m_typeKind = typeKind;
    root.SetActive(false);
    return root;
}

// Both addresses share `Build` and differ only in the slot kind passed, which later decides the
// title, the worn-gremlin lookup and the assign request.
void GremlinOwnBaloon::Register() {
    engine::PrefabRegistry::Register(kSupportAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return Build(scene, parent, Player::GremlinTypeKind::Support);
    });
    engine::PrefabRegistry::Register(kBattleAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return Build(scene, parent, Player::GremlinTypeKind::Battle);
    });
}

void GremlinOwnBaloon::Start() {
    engine::Ref<GremlinOwnBaloon> self(this);
    // The callback goes through `self` and checks it before use, and `AddTo` ties the subscription
    // to this component.
    PlayerSelect::Instance().GremlinOwnOne.Subscribe([self](const engine::Ref<GremlinOwnOne>& one) {
        if (auto* me = self.Get()) me->UpdateSelectOne(one.Get());
    }).AddTo(*this);
    auto* view = m_view.Get();
    if (!view) return;
    // A kind other than support or battle gets an empty title instead of a term lookup.
    const char* title = m_typeKind == Player::GremlinTypeKind::Support  ? "slot_gremlin_support"
                        : m_typeKind == Player::GremlinTypeKind::Battle ? "slot_gremlin_combat"
                                                                        : nullptr;
    SetText(view->m_titleLabel.Get(), title ? TermLookup::GetValue(title) : std::string());
    OnPress(view->m_btnDeployOne.Get(), *this, &GremlinOwnBaloon::OnClick_Deploy);
    OnPress(view->m_btnSwitchOne.Get(), *this, &GremlinOwnBaloon::OnClick_Switch);
    OnPress(view->m_btnUnEqipOne.Get(), *this, &GremlinOwnBaloon::OnClick_UnEqip);
}

void GremlinOwnBaloon::Show(std::function<void()> onClose) {
    m_onClose = std::move(onClose);
    gameObject().SetActive(true);
    SfxManager::Play(SfxKind::ui_popup_tip);
}

void GremlinOwnBaloon::Close() {
    gameObject().SetActive(false);
    // The callback is moved out of the member before it runs, and the panel is already inactive by
    // then. With no callback set, closing only hides the panel.
    if (auto onClose = std::move(m_onClose)) onClose();
    m_onClose = nullptr;
}

void GremlinOwnBaloon::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    Close();
}

// Gives 0 when no hero cell is selected or the cell holds no hero; `SelectedGremlinId` follows the
// same rule for gremlins.
std::int64_t GremlinOwnBaloon::SelectedHeroId() {
    auto cell = PlayerSelect::Instance().HeroOwnOne.Value();
    const auto hero = cell.Get() ? cell->Info() : nullptr;
    return hero ? hero->uid : 0;
}

std::int64_t GremlinOwnBaloon::SelectedGremlinId() {
    auto cell = PlayerSelect::Instance().GremlinOwnOne.Value();
    const auto gremlin = cell.Get() ? cell->Info() : nullptr;
    return gremlin ? gremlin->uid : 0;
}

// Accepts null: no cell and a cell without a gremlin end the same way, with every row and button
// hidden.
void GremlinOwnBaloon::UpdateSelectOne(GremlinOwnOne* one) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto info = one ? one->Info() : nullptr;
    UIButtonOne* buttons[] = {view->m_btnDeployOne.Get(), view->m_btnSwitchOne.Get(), view->m_btnUnEqipOne.Get()};
    if (!info) {
        for (int i = 0; i < view->OptionCount(); ++i) view->SetOptionVisible(i, false);
        for (auto* button : buttons)
            if (button) button->gameObject().SetActive(false);
        return;
    }
    const Player::PlayerGremlinInfoDto dto(info);
    for (int i = 0; i < view->OptionCount(); ++i) {
        // Options are numbered from 1 in the dto but from 0 in the view, so rows 0 to 3 ask for
        // options 1 to 4. Only the visibility, text and total are used here.
        const auto [visible, text, iconId, total, value, bonus] = dto.GetOptionData(i + 1);
        view->SetOptionVisible(i, visible);
        view->SetOptionData(i, text, std::to_string(total));
    }
    Player::PlayerGremlin::InfoPtr worn;
    const auto hero = PlayerSelect::Instance().Hero.Value();
    // True only if the hero already has a gremlin in the slot of this panel's kind; one worn in
    // the other kind of slot doesn't count.
    const bool wearing = hero && Player::PlayerGremlin::Instance().FindInfoByHeroId(hero->uid, m_typeKind, worn) && worn;
    // Exactly one button ends up shown. With nothing worn it is deploy; with gremlin 7 worn and 9
    // selected it is switch; with 7 worn and 7 selected it is unequip.
    const bool switchShown = wearing && worn->uid != info->uid;
    if (buttons[0]) buttons[0]->gameObject().SetActive(!wearing);
    if (buttons[1]) buttons[1]->gameObject().SetActive(switchShown);
    if (buttons[2]) buttons[2]->gameObject().SetActive(wearing && !switchShown);
}

void GremlinOwnBaloon::OnClick_Deploy() { Request_Gremlin_DeployToHero(); }
void GremlinOwnBaloon::OnClick_Switch() { Request_Gremlin_SwitchToHero(); }
void GremlinOwnBaloon::OnClick_UnEqip() { Request_Gremlin_UnEqipFromHero(); }
void GremlinOwnBaloon::Request_Gremlin_DeployToHero() { Assign(false); }
void GremlinOwnBaloon::Request_Gremlin_SwitchToHero() { Assign(true); }

// Deploy and switch send the same request; `switching` only picks which toast appears when the
// hero can't be found after the reply.
void GremlinOwnBaloon::Assign(bool switching) {
    // One call at a time: a second tap while it is on its way sends nothing.
    if (m_pending) return;
    // Both reply handlers must clear this flag, because while it is set deploy, switch and unequip
    // all return early.
    m_pending = true;
    // Taken once at the tap and captured, so the reply refreshes the hero the request was made for
    // even if the selection has moved on since.
    const std::int64_t heroId = SelectedHeroId();
    engine::Ref<GremlinOwnBaloon> self(this);
    auto call = std::make_shared<Network::HttpAction_Gremlin_AssignToHero>(engine::Ref<engine::Behaviour>(this), heroId, SelectedGremlinId(), m_typeKind);
    call->OnCompleted(
            [self, heroId, switching](const Network::HttpResponse& response) {
                // Only the flag needs the panel. The selection updates below run even if the panel
                // is gone by the time the reply arrives.
                if (auto* me = self.Get()) me->m_pending = false;
                auto& select = PlayerSelect::Instance();
                if (auto hero = Player::PlayerHero::Instance().GetInfoOrNull(heroId)) {
                    select.Hero.SetValueAndForceNotify(hero);
                } else {
                    const auto text = Network::HttpStatusUtil::ToStr(response.statusCode);
                    if (switching) ToastMessageBox::PutFailed(text);
                    else ToastMessageBox::Put(text, 0);
                }
                // Sets the value it already holds purely to notify subscribers, so the buttons are
                // chosen again from the new state. It comes after the hero update because
                // `UpdateSelectOne` reads `PlayerSelect.Hero`.
                select.GremlinOwnOne.SetValueAndForceNotify(select.GremlinOwnOne.Value());
            },
            [self](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->m_pending = false;
                ToastStatus(status);
            })
        ->RequestAsync();
}

void GremlinOwnBaloon::Request_Gremlin_UnEqipFromHero() {
    // Uses the same flag as `Assign`, so a release can't overlap an assign from this panel.
    if (m_pending) return;
    m_pending = true;
    const std::int64_t heroId = SelectedHeroId();
    engine::Ref<GremlinOwnBaloon> self(this);
    std::make_shared<Network::HttpAction_Gremlin_ReleaseFromHero>(engine::Ref<engine::Behaviour>(this), heroId, SelectedGremlinId())
        ->OnCompleted(
            [self, heroId](const Network::HttpResponse&) {
                if (auto* me = self.Get()) {
                    me->m_pending = false;
                    me->UpdateGremlinUnEqipFromHero(heroId);
                }
            },
            [self, heroId](Network::HttpStatusCode status) {
                auto* me = self.Get();
                if (me) me->m_pending = false;
                // Any other failure shows its toast and leaves the selection alone; this one
                // status falls through to the same refresh as a success.
                if (status != kNoHeroInfo) return ToastStatus(status);
                if (me) me->UpdateGremlinUnEqipFromHero(heroId);
            })
        ->RequestAsync();
}

// Reached from both the success and the hero-gone reply. If the hero is no longer found,
// `PlayerSelect.Hero` keeps its value and only the gremlin cell is notified again.
void GremlinOwnBaloon::UpdateGremlinUnEqipFromHero(std::int64_t heroId) {
    auto& select = PlayerSelect::Instance();
    if (auto hero = Player::PlayerHero::Instance().GetInfoOrNull(heroId)) select.Hero.SetValueAndForceNotify(hero);
    select.GremlinOwnOne.SetValueAndForceNotify(select.GremlinOwnOne.Value());
}

} // namespace Norvik::Gremlin
