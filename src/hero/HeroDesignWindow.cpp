/*
 * Draws the selected hero between its name and two gremlin slots, and opens the gremlin, share and
 * full-view windows from there. PlayerSelect's Hero value drives it: the subscription and Show
 * both pass the hero to UpdateHero, which stores it in m_heroInfo and redraws everything through
 * UpdateView. The subscription skips its first call, so Show must read the current value itself.
 * Popups are kept in member references and opened under PopupParent.
 */
#include "hero/HeroDesignWindow.h"

#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroGremlinOne.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"

#include "chat/ShareTargetWindow.h"
#include "core/GameCommon.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSelect.h"
#include "player/PlayerShare.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("hero");

// The figure root's scale in the panel, so the whole figure stands between the name and the slots.
constexpr float kFigureScale = 0.75f;

// Gives 0 when the hero has no gremlin of this type, and UpdateView passes that 0 on to the slot.
int GremlinImageOf(std::int64_t heroUid, Player::GremlinTypeKind type) {
    Player::PlayerGremlin::InfoPtr gremlin;
    if (!Player::PlayerGremlin::Instance().FindInfoByHeroId(heroUid, type, gremlin)) return 0;
    return Player::PlayerGremlinUtil::GetImageId(gremlin.get());
}

} // namespace

// ---- View ----

HeroSingle* HeroDesignWindowView::GetHeroSingle() const {
    auto* holder = m_heroSingle.Get();
    return holder ? holder->Figure() : nullptr;
}

void HeroDesignWindowView::ShowFigure(int imageId) {
    if (auto* holder = m_heroSingle.Get()) ShowIdleFigure(*holder, imageId);
}

void HeroDesignWindowView::ReleaseFigure() {
    // The Hero:: qualifier is needed: inside the class the plain name finds this member, which
    // takes no arguments and hides the free function.
    if (auto* holder = m_heroSingle.Get()) Hero::ReleaseFigure(*holder);
}

void HeroDesignWindowView::Start() {
    SetText(m_battleSlotLabel.Get(), Term("slot_gremlin_combat"));
    SetText(m_supportSlotLabel.Get(), Term("slot_gremlin_support"));
    if (auto* rotate = m_rotateButton.Get()) rotate->SetLabel(Term("button_hero_rotate"));
}

// ---- Window ----

engine::GameObject& HeroDesignWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The middle of the manage view, between the information window and the owned-hero list.
    auto& root = MakeRect(scene, "HeroDesignWindow", parent, {110, -30, 680, 900});
    auto& view = root.AddComponent<HeroDesignWindowView>();
    auto& window = root.AddComponent<HeroDesignWindow>();
    window.m_view = &view;
    // The panel is part of the manage view, so the back button must not close it on its own.
    window.SetUseBackButtonStack(false);
    root.AddComponent<UIFader>();

    auto& figureRoot = MakeRect(scene, "HeroSingleRoot", &root, {0, 10, 0, 0});
    figureRoot.transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    view.m_heroSingleRoot = &figureRoot;
    auto& holder = root.AddComponent<HeroSingleHolder>();
    holder.SetRoot(&figureRoot.transform());
    view.m_heroSingle = &holder;

    view.m_heroGrade = &MakeImage(scene, "Grade", &root, {-280, 400, 70, 70});
    auto& name = MakeLabel(scene, "Name", &root, {0, 400, 460, 60});
    name.SetColor(engine::Color::White());
    view.m_heroName = &name;
    view.m_shareButton = &MakeButton(scene, "BtnShare", &root, {265, 400, 140, 64}, UIButtonOne::Kind::Share);
    view.m_rotateButton = &MakeButton(scene, "BtnRotate", &root, {265, 320, 140, 64});

    auto& battle = HeroGremlinOne::Create(scene, &root, "BattleGremlin", {-120, -360, 170, 170});
    auto& support = HeroGremlinOne::Create(scene, &root, "SupportGremlin", {120, -360, 170, 170});
    window.m_battleGremlinOne = &battle;
    window.m_supportGremlinOne = &support;
    // The slots own their titles; the view only refers to them so that its Start can set the
    // terms.
    view.m_battleSlotLabel = battle.m_title;
    view.m_supportSlotLabel = support.m_title;
    return root;
}

void HeroDesignWindow::Awake() { Subscribe(); }

void HeroDesignWindow::Subscribe() {
    // Awake, Init and Show all call this, whichever comes first. The check keeps it to one live
    // subscription; a second would draw each new hero twice.
    if (m_heroSubscribe.IsActive()) return;
    engine::Ref<HeroDesignWindow> self(this);
    // The flag is copied into the handler, which is mutable so that it can clear its own copy on
    // the first call.
    bool initial = true;
    // Every new value, a forced one for the same record too, is drawn; `Show` takes the value it finds.
    m_heroSubscribe = PlayerSelect::Instance().Hero.Subscribe([self, initial](const InfoPtr& hero) mutable {
        if (std::exchange(initial, false)) return;
        if (auto* me = self.Get()) me->UpdateHero(hero);
    });
}

void HeroDesignWindow::Start() {
    OnClick(m_battleGremlinOne ? m_battleGremlinOne->Button() : nullptr, *this, [this] { OnClick_BattleGremlin(); });
    OnClick(m_supportGremlinOne ? m_supportGremlinOne->Button() : nullptr, *this, [this] { OnClick_SupportGremlin(); });
    if (auto* view = m_view.Get()) {
        OnClick(view->m_shareButton.Get(), *this, [this] { OnClick_Share(); });
        OnClick(view->m_rotateButton.Get(), *this, [this] { OnClick_Rotate(); });
    }
}

void HeroDesignWindow::Init(Action completed) {
    Subscribe();
    BaseWindow::Init(std::move(completed));
}

void HeroDesignWindow::Show(Action completed, bool ani) {
    (void)ani;
    Subscribe();
    // The slots are closed while the panel appears and shown again in the completion callback,
    // before UpdateHero fills them.
    if (auto* one = m_battleGremlinOne.Get()) one->Close();
    if (auto* one = m_supportGremlinOne.Get()) one->Close();
    // The qualified call runs the base Init itself and bypasses any override in the popup's own
    // class.
    if (auto* popup = m_gremlinEquipPopUp.Get()) popup->BaseBehaviour::Init();
    engine::Ref<HeroDesignWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* one = me->m_battleGremlinOne.Get()) one->Show();
                if (auto* one = me->m_supportGremlinOne.Get()) one->Show();
                me->UpdateHero(PlayerSelect::Instance().Hero.Value());
            }
            if (completed) completed();
        },
        true);
}

void HeroDesignWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (VoiceManager::IsPlaying()) VoiceManager::Stop();
    // The figure is released before the closing animation starts, so the panel disappears without
    // it.
    if (auto* view = m_view.Get()) view->ReleaseFigure();
    BaseWindow::Close(std::move(completed), true);
}

void HeroDesignWindow::UpdateHero(InfoPtr heroInfo) {
    // The hero is stored even when the view is missing, because the share button and the slots
    // read m_heroInfo directly.
    m_heroInfo = std::move(heroInfo);
    UpdateView();
}

void HeroDesignWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* grade = view->m_heroGrade.Get();
    auto* battle = m_battleGremlinOne.Get();
    auto* support = m_supportGremlinOne.Get();
    // With no hero each widget is reset explicitly, as the panel may still show the previous one.
    // The slots are cleared but their buttons are not disabled here; OnClick_Gremlin handles a tap
    // without a hero.
    if (!m_heroInfo) {
        view->ReleaseFigure();
        if (grade) grade->gameObject().SetActive(false);
        SetText(view->m_heroName.Get(), engine::text::Format("{0} <size=24></size>", std::string()));
        if (auto* rotate = view->m_rotateButton.Get()) rotate->SetIsVisible(false);
        if (battle) battle->Clear();
        if (support) support->Clear();
        return;
    }
    const Player::PlayerHeroInfoDto dto(m_heroInfo);
    view->ShowFigure(dto.GetImageId());
    if (grade) {
        // The sprite is optional. Without one the image is hidden, and its native size is taken
        // only when there is a sprite to measure.
        const auto sprite = dto.GetGradeSprite();
        grade->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) grade->SetNativeSize();
        grade->gameObject().SetActive(sprite.has_value());
    }
    // The label reads rich text, so the name is escaped; a name containing a tag is then shown as
    // written and cannot change the label's format.
    SetText(view->m_heroName.Get(), engine::text::Format("{0} <size=24></size>", engine::ui::EscapeRichText(dto.GetName())));
    // Rotation is offered from grade 5 up: grade 4 hides the button, grade 5 shows it.
    if (auto* rotate = view->m_rotateButton.Get()) rotate->SetIsVisible(dto.GetGrade() > 4);
    for (auto [one, type] : {std::pair{battle, Player::GremlinTypeKind::Battle}, std::pair{support, Player::GremlinTypeKind::Support}}) {
        if (!one) continue;
        one->SetInteractable(true);
        one->UpdateView(GremlinImageOf(m_heroInfo->uid, type));
    }
}

HeroDesignAllWindow* HeroDesignWindow::GetDesignAll() const { return dynamic_cast<HeroDesignAllWindow*>(m_heroDesignAllWindow.Get()); }

engine::GameObject& HeroDesignWindow::PopupParent() {
    if (auto* root = m_popupRoot.Get()) return *root;
    // The outermost canvas the panel lies on, so full-screen popups cover the whole screen.
    engine::GameObject* canvas = nullptr;
    // The walk goes on to the top and overwrites canvas at each match, so the last one found is
    // the outermost. A panel under no canvas at all uses its own object.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::Canvas>()) canvas = &t->gameObject();
    }
    return canvas ? *canvas : gameObject();
}

HeroDesignWindow::InfoPtr HeroDesignWindow::SlotHero() const {
    // The drawn hero comes first. Without one, the selected owned-hero cell is turned into a hero
    // by the callback, if both exist; otherwise the result is null and the caller has to check it.
    if (m_heroInfo) return m_heroInfo;
    auto* cell = PlayerSelect::Instance().HeroOwnOne.Value().Get();
    return cell && m_ownOneHero ? m_ownOneHero(*cell) : nullptr;
}

void HeroDesignWindow::OnClick_Gremlin(Player::GremlinTypeKind type) {
    SfxManager::Play(SfxKind::ui_slot_common);
    // The window is fetched and set to the tapped slot's type before the checks below, so it takes
    // that type even when a toast ends the tap and the window is not shown.
    auto* window = BaseWindow::OpenByAddress(IGremlinEquipPopup::kAddress, m_gremlinEquipPopUp, PopupParent());
    auto* popup = dynamic_cast<IGremlinEquipPopup*>(window);
    if (popup) {
        if (type == Player::GremlinTypeKind::Battle) popup->SetBattleGremlin();
        else popup->SetSupportGremlin();
    }
    const InfoPtr hero = SlotHero();
    if (!hero) {
        ToastTerm("tutorial_hero_first", true);
        return;
    }
    auto& gremlins = Player::PlayerGremlin::Instance();
    auto current = gremlins.GetInfoByHeroId(hero->uid, type);
    // The list is checked for the tapped type only: a player with support gremlins but no battle
    // ones still gets the toast on the battle slot.
    if (gremlins.GetInfoList(type).empty()) {
        ToastTerm("toast_no_gremlin", true);
        return;
    }
    auto* one = type == Player::GremlinTypeKind::Battle ? m_battleGremlinOne.Get() : m_supportGremlinOne.Get();
    if (!popup || !one) {
        if (window) s_log.Warn("{} cannot take a hero's gremlin slot; nothing opens", IGremlinEquipPopup::kAddress);
        return;
    }
    // This stands after every early return, because the matching false comes only from onClosed.
    // Called any sooner, a tap that opens nothing would leave the list without its resume call.
    if (m_gremlinEquipPopup) m_gremlinEquipPopup(true);
    if (auto* slot = one->EquipSlot()) window->SetEquippedSlot(*slot);
    popup->SetInfo(hero->uid, type, std::move(current));
    // The owned-hero list follows its sort popup again once the gremlin window has closed.
    window->onClosed = [resume = m_gremlinEquipPopup] {
        if (resume) resume(false);
    };
    window->Show({}, true);
    // Deploying happens later, while the gremlin window is open, so the slot is held by a Ref; if
    // it has gone by then, or there was none, the effect is skipped.
    engine::Ref<UIEquipSlot> slot(one->EquipSlot());
    auto play = [slot](bool deployed) {
        auto* s = slot.Get();
        if (!s) return;
        if (deployed) s->Deployed(0.1f);
        else s->Switched(0.1f);
        s->PlayFx(true, static_cast<int>(SfxKind::result_deploy_common));
    };
    popup->SetOnDeployed([play] { play(true); });
    popup->SetOnSwitched([play] { play(false); });
}

void HeroDesignWindow::OnClick_Share() {
    if (!m_heroInfo) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    // The record is packed into chat text before the offer. A false result means that no target
    // window took it, which is only logged.
    if (!Chat::ShareTargetWindow::Offer(Player::PlayerShareHeroInfo::Create(*m_heroInfo).ToChat(), "popup_title_hero_share", "popup_msg_hero_share"))
        s_log.Info("no share target window; the hero share is skipped");
}

void HeroDesignWindow::OnClick_Rotate() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The hero is read from PlayerSelect, not from m_heroInfo, so the full view gets the current
    // selection.
    const InfoPtr hero = PlayerSelect::Instance().Hero.Value();
    if (!hero) return;
    auto* common = GameCommon::Instance();
    // The top bar is closed here and shown again by the full view's Close.
    if (auto* bar = common ? common->GetGameStatus() : nullptr) bar->Close({}, true);
    BaseWindow::OpenByAddress(HeroDesignAllWindow::kPrefabAddress, m_heroDesignAllWindow, PopupParent());
    // The opened window is read back through GetDesignAll, which gives null for a failed open or
    // another type, so Open runs only on a real full view.
    if (auto* full = GetDesignAll()) full->Open(hero->img_idx, hero->job);
}

} // namespace Norvik::Hero
