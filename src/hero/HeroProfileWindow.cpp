/*
 * Builds the profile popup's object tree and fills it from the hero tables for one collection
 * entry. SetProfile keeps the entry and writes the view, Show asks for the figure once the base
 * window has finished showing, and Close releases it once closing is done. The kept entry is also
 * what the rotate button hands to the full view, so a rotate touch before SetProfile does nothing.
 * Callbacks that run after an animation hold the window through a Ref and check it, since the
 * window may be gone by then.
 */
#include "hero/HeroProfileWindow.h"

#include "hero/HeroBackdropWindow.h"
#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"

#include "core/GameCommon.h"
#include "core/Helper.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "data/WordsTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFxSpineGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;

namespace {

// Empty text deactivates the label's object, and a later non-empty text activates it again, so one
// window can be refilled for heroes with and without these lines.
void SetOptional(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) {
        l->SetText(text);
        l->gameObject().SetActive(!text.empty());
    }
}

// Null while there is no GameCommon instance; callers then skip the top bar and carry on.
GameStatus* TopBar() {
    auto* common = GameCommon::Instance();
    return common ? common->GetGameStatus() : nullptr;
}

} // namespace

// ---- View ----

void HeroProfileWindowView::HeroName(const std::string& name) { SetText(m_nameTitle.Get(), engine::ui::EscapeRichText(name)); }

void HeroProfileWindowView::JobName(const std::string& name) { SetText(m_jobTitle.Get(), name); }

void HeroProfileWindowView::ProfileDesc(const std::string& text) { SetOptional(m_profileDesc, text); }

void HeroProfileWindowView::ProfileSpeach(const std::string& text) { SetOptional(m_profileSpeach, text); }

void HeroProfileWindowView::BasicInfoVisible(bool visible) {
    if (auto* block = m_basicObject.Get()) block->SetActive(visible);
}

void HeroProfileWindowView::Start() {
    SetText(m_profileTitle.Get(), Term("button_profile"));
    HeroFigureView::Start();
}

// ---- Window ----

engine::GameObject& HeroProfileWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [root, view, window] = MakeBackdropWindow<HeroProfileWindowView, HeroProfileWindow>(scene, "HeroProfileWindow", parent, {0.04f, 0.05f, 0.08f, 0.92f});

    // BuildLayout has to run before the profile block is added: m_basicObject is dereferenced
    // below without a check.
    auto& header = view.BuildLayout(scene, root);
    window.m_closeButton = &MakeButton(scene, "BtnClose", &root, {820, 470, 200, 80}, UIButtonOne::Kind::Close);
    // The name effect plays behind the name.
    auto& fx = MakeRect(scene, "FxHeroName", &header, {-80, 30, 560, 90});
    // As first sibling the effect is drawn before the rest of the header, which keeps the name
    // readable on top of it.
    fx.transform().SetSiblingIndex(0);
    auto& fxGraphic = fx.AddComponent<engine::SkeletonGraphic>();
    fxGraphic.loop = true;
    // The effect component is constructed around the graphic, so the SkeletonGraphic must be added
    // first.
    window.m_uiFxHeroName = &fx.AddComponent<UIFxSpineGraphic>(&fxGraphic, UIFxSpineGraphic::Settings{kNameFxAnimation, "", true});
    LoadUiSkeleton(fxGraphic, kNameFxAddress);
    auto& block = *view.m_basicObject.Get();
    auto& profile = MakeRect(scene, "ProfileRoot", &block, {0, -80, 760, 560});
    view.m_profileRoot = &profile;
    view.m_profileTitle = &MakeLabel(scene, "ProfileTitle", &profile, {0, 240, 700, 50});
    view.m_profileSpeach = &MakeLabel(scene, "ProfileSpeach", &profile, {0, 150, 700, 110});
    view.m_profileDesc = &MakeLabel(scene, "ProfileDesc", &profile, {0, -90, 700, 340});
    // The window is built inactive and stays hidden until it is shown.
    root.SetActive(false);
    return root;
}

void HeroProfileWindow::Start() {
    if (auto* view = m_view.Get()) OnClick(view->RotateButton(), *this, [this] { OnClick_Rotate(); });
    OnClick(m_closeButton.Get(), *this, [this] { Close({}, true); });
}

// A null entry or a missing view leaves the previous profile in place. Each table row may be
// missing on its own, and every field below has its own fallback, so a partly filled table still
// gives a usable window.
void HeroProfileWindow::SetProfile(Player::PlayerHeroCollection::InfoPtr entry) {
    auto* view = m_view.Get();
    if (!entry || !view) return;
    m_heroCollectionOne = entry;
    const HeroNameInfo* nameRow = HeroNameTable::Instance().GetInfoByheroId(entry->id);
    const HeroJobData* job = HeroAbilityTable::Instance().GetInfoByJobId(entry->jobId);
    const HeroProfileInfo* profile = HeroProfileTable::Instance().GetInfoByHeroImageId(entry->id);
    const auto lines = HeroWordsTable::Instance().GetInfosBySortId(entry->id, static_cast<int>(HeroSingle::SituationKind::Show));

    // Grade 5 and up shows the rotate button; grade 4 or a missing name row hides it.
    if (auto* rotate = view->RotateButton()) rotate->SetIsVisible(nameRow && nameRow->herograde > 4);
    view->HeroName(nameRow && !nameRow->heroname.empty() ? nameRow->heroname : std::string(kUnknown));
    view->JobName(job ? job->name : std::string(kUnknown));
    view->Grade(Player::PlayerHeroCollectionInfoDto(entry).GetGrade());
    view->SingleImage(nameRow ? nameRow->heroId : 0);
    view->ProfileDesc(profile ? Helper::ReplaceNewline(profile->text) : std::string());
    // The list pointer, its size and its first element are each checked before the read. With any
    // of them missing the text stays empty, without quotation marks, so the label hides.
    view->ProfileSpeach(lines && !lines->empty() && lines->front() ? "\"" + lines->front()->ment + "\"" : std::string());
}

void HeroProfileWindow::Show(Action completed, bool ani) {
    (void)completed;
    if (auto* bar = TopBar()) bar->Close({}, true);
    engine::Ref<HeroProfileWindow> self(this);
    BaseWindow::Show(
        [self] {
            // The figure is loaded only when the show has finished, and only if window and view
            // still exist.
            if (auto* view = self.Get() ? self->m_view.Get() : nullptr) view->LoadSingle({});
        },
        ani);
    if (auto* fx = m_uiFxHeroName.Get()) fx->MaintainPlay();
}

void HeroProfileWindow::Close(Action completed, bool ani) {
    if (auto* bar = TopBar()) bar->Show({}, true);
    engine::Ref<HeroProfileWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            // The figure is released before the caller's callback runs. That callback is called
            // even when the window itself is gone, so a caller waiting for the close is not left
            // hanging.
            if (auto* view = self.Get() ? self->m_view.Get() : nullptr) view->ReleaseHeroSingle();
            if (completed) completed();
        },
        ani);
    if (auto* fx = m_uiFxHeroName.Get()) fx->Stop();
}

// Null until a full view has been stored in the reference, or if the stored window is of another
// type.
HeroDesignAllWindow* HeroProfileWindow::GetDesignAll() const { return dynamic_cast<HeroDesignAllWindow*>(m_heroDesignAllWindow.Get()); }

void HeroProfileWindow::OnClick_Rotate() {
    if (!m_heroCollectionOne) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    // The reference member is passed along so that the opened full view can be kept in it and
    // found by GetDesignAll.
    auto* full = OpenDesignAll(m_heroDesignAllWindow, *this);
    if (!full) return;
    // The full view gets this window's object before it opens, so the link is already there while
    // Open runs.
    full->m_profileWindow = &gameObject();
    full->Open(m_heroCollectionOne->id, m_heroCollectionOne->jobId);
}

} // namespace Norvik::Hero
