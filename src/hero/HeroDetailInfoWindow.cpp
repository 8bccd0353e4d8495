/*
 * Presents one hero large, with the figure on the left and a text block of name, job, grade,
 * stats, skill and ability on the right. Build creates the widgets, starts loading the frame's
 * skeleton and leaves the window inactive. SetDetail fills the texts but merely stores the
 * figure's image id; Show then loads the figure, and the end of that load starts the frame routine
 * and the header. An event in the frame animation reveals the text block. Close returns frame and
 * block to their hidden state and gives up the figure, so the window can be shown again.
 */
#include "hero/HeroDetailInfoWindow.h"

#include "hero/HeroBackdropWindow.h"
#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"

#include "core/HelperCoroutine.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <memory>

namespace Norvik::Hero {

using namespace Lobby::widgets;

namespace {

const engine::Log s_log("hero");

// The descriptor's skeleton onto the graphic; false (logged) when the content has none.
engine::Routine DoLoadUiSkeleton(engine::Ref<engine::SkeletonGraphic> graphic, std::string address, std::function<void(bool)> loaded) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::SkeletonDescriptor>(address);
    co_await handle;
    engine::SkeletonDataPtr data;
    // The descriptor belongs to the handle, so its JSON is parsed into separate skeleton data
    // before the handle is released. A failed load leaves data null.
    if (const auto* descriptor = handle.Succeeded() ? handle.Result() : nullptr) data = engine::SkeletonData::FromJson(descriptor->json);
    engine::AssetSystem::Get().Release(handle);
    // The graphic may have been destroyed during the wait, so it is looked up only now. In that
    // case the routine ends without calling loaded.
    auto* g = graphic.Get();
    if (!g) co_return;
    if (data) g->SetSkeletonData(std::move(data));
    else s_log.Warn("no skeleton at {}; the effect stays still", address);
    // Runs after a failed load too, with the graphic's own validity as the result, so a caller
    // must not take the call itself as success.
    if (loaded) loaded(g->IsValid());
}

} // namespace

// The routine can outlast the graphic, so the plain reference is turned into a Ref before the
// first wait. Address and callback are moved in by value for the same reason: the coroutine must
// own what it reads after resuming.
engine::RoutineHandle LoadUiSkeleton(engine::SkeletonGraphic& graphic, std::string address, std::function<void(bool)> loaded) {
    return HelperCoroutine::Start(DoLoadUiSkeleton(engine::Ref<engine::SkeletonGraphic>(&graphic), std::move(address), std::move(loaded)));
}

// ---- HeroFigureView ----

engine::GameObject& HeroFigureView::BuildLayout(engine::Scene& scene, engine::GameObject& root) {
    auto& heroRoot = MakeRect(scene, "HeroRoot", &root, {-480, -40, 0, 0});
    heroRoot.transform().SetLocalScale({0.9f, 0.9f, 1});
    m_heroRoot = &heroRoot;
    auto& holder = root.AddComponent<HeroSingleHolder>();
    holder.SetRoot(&heroRoot.transform());
    m_heroSingle = &holder;
    m_rotateButton = &MakeButton(scene, "BtnRotate", &root, {-480, -470, 220, 80});
    auto& block = MakeRect(scene, "BasicObject", &root, {420, -20, 860, 820});
    block.AddComponent<engine::Image>();
    m_basicObject = &block;
    // The header is a child of the text block, so hiding the block also hides name, job and grade
    // badge.
    auto& header = MakeRect(scene, "Header", &block, {0, 320, 760, 160});
    m_nameTitle = &MakeLabel(scene, "Name", &header, {-80, 30, 520, 60});
    m_jobTitle = &MakeLabel(scene, "Job", &header, {-80, -30, 520, 50});
    m_heroGrade = &MakeImage(scene, "Grade", &header, {kGradeAnchor.x, kGradeAnchor.y, 80, 80});
    return header;
}

// Grade 4 stands at (263, -30) and grade 5 at (287, -83). The anchor moves at once while the
// sprite comes later, which is why the badge is hidden in between: otherwise the former hero's
// badge would show at the new place.
void HeroFigureView::SetGrade(int grade) {
    auto* image = m_heroGrade.Get();
    if (!image) return;
    if (auto* rect = image->gameObject().rectTransform()) rect->SetAnchoredPosition(grade < 5 ? kGradeAnchor : kGradeAnchorHigh);
    image->gameObject().SetActive(false);
    // Numbers the request so that its callback can tell whether it is still current. With grade 4
    // asked for as request 1 and grade 5 as request 2, a late answer to 1 finds 2 in the counter
    // and changes nothing.
    const int request = ++m_gradeRequest;
    engine::Ref<HeroFigureView> self(this);
    // Only the badge asked for last is drawn, should an earlier load end later.
    Player::PlayerHeroImageUtil::LoadGradeSingleAsync(this, grade, [self, request](const engine::Sprite* sprite) {
        auto* me = self.Get();
        auto* badge = me && me->m_gradeRequest == request ? me->m_heroGrade.Get() : nullptr;
        if (!badge) return;
        badge->SetSprite(sprite);
        if (sprite) badge->SetNativeSize();
        badge->gameObject().SetActive(sprite != nullptr);
    });
}

// Null without a holder, and also while the holder has no figure, so callers must check the
// result.
HeroSingle* HeroFigureView::GetHeroSingle() const {
    auto* holder = m_heroSingle.Get();
    return holder ? holder->Figure() : nullptr;
}

void HeroFigureView::LoadSingle(std::function<void()> completed) {
    auto* holder = m_heroSingle.Get();
    // Released before the id is checked, so an image id of 0 also clears the figure of the hero
    // shown before.
    if (holder) holder->Release();
    if (!holder || m_heroImageId <= 0) {
        // Runs synchronously here, before LoadSingle returns. HeroDetailInfoWindow starts its
        // frame and header from this callback, so a hero without a figure must still reach it.
        if (completed) completed();
        return;
    }
    holder->Show(m_heroImageId, [completed = std::move(completed)](HeroSingle* figure) {
        if (figure) {
            figure->Play(HeroSingle::SituationKind::Show);
            figure->SetInteractable(true);
        }
        if (completed) completed();
    });
}

void HeroFigureView::ReleaseHeroSingle() {
    if (auto* holder = m_heroSingle.Get()) ReleaseFigure(*holder);
}

void HeroFigureView::Start() {
    if (auto* rotate = m_rotateButton.Get()) rotate->SetLabel(Term("button_hero_rotate"));
}

// Covers a view that is destroyed without its window having been closed, where Close has had no
// chance to give the figure back.
void HeroFigureView::OnDestroy() {
    if (auto* badge = m_heroGrade.Get()) badge->SetSprite(nullptr);
    ReleaseHeroSingle();
}

// ---- HeroDetailInfoWindowView ----

void HeroDetailInfoWindowView::Stat::Set(int statNumber, const std::string& titleText, std::int64_t value) {
    if (auto* image = icon.Get()) {
        // The number is padded to three digits, so stat 1 asks the atlas for "icon_stat_001".
        const auto sprite = ResourceAtlas::FindCommon(engine::text::Format("icon_stat_{0:D3}", statNumber));
        ui::SetSpriteOrHide(image, sprite);
    }
    SetText(title.Get(), titleText);
    SetText(number.Get(), HelperNumber::ToCurreny(static_cast<double>(value), false));
}

// Label and icon are hidden independently: a skill with a name but no sprite keeps its text. Empty
// text with no sprite clears the whole row.
void HeroDetailInfoWindowView::Skill::Set(const std::string& text, const std::optional<engine::Sprite>& sprite) {
    if (auto* l = label.Get()) {
        l->SetText(text);
        l->gameObject().SetActive(!text.empty());
    }
    if (auto* image = icon.Get()) {
        image->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) image->SetNativeSize();
        image->gameObject().SetActive(sprite.has_value());
    }
}

// Escaped so that characters such as < in a hero's name appear as written and are not read as
// rich-text markup. The job name is set as it is.
void HeroDetailInfoWindowView::HeroName(const std::string& name) { SetText(m_nameTitle.Get(), engine::ui::EscapeRichText(name)); }

void HeroDetailInfoWindowView::JobName(const std::string& name) { SetText(m_jobTitle.Get(), name); }

void HeroDetailInfoWindowView::SetSkill(int skillId, int level) {
    // The row is cleared and not just left alone, because the same view is filled again for other
    // heroes and would keep the former skill.
    if (skillId <= 0) {
        m_skill.Set({}, std::nullopt);
        return;
    }
    const std::string name = PlayerSkillUtil::GetName(PlayerSkillCategory::Hero, skillId);
    m_skill.Set(engine::text::Format("{0} {1}", name, HelperNumber::ToLevel(level)),
                PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, skillId));
}

void HeroDetailInfoWindowView::SetAbility(const HeroJobData* job, int level) {
    if (!job) {
        m_ability.Set({}, std::nullopt);
        return;
    }
    // Without an atlas the icon is hidden, but job name and level still show.
    auto* atlas = ResourceAtlas::Instance();
    m_ability.Set(engine::text::Format("{0} {1}", job->name, HelperNumber::ToLevel(level)),
                  atlas ? atlas->GetSkillAbility(job->jid) : std::nullopt);
}

void HeroDetailInfoWindowView::HeroBasicInfoVisible(bool visible) {
    if (auto* block = m_basicObject.Get()) block->SetActive(visible);
}

// Reads the block's own flag, not its state in the hierarchy, so it can be true while the window
// around it is inactive.
bool HeroDetailInfoWindowView::IsBasicInfoVisible() const {
    auto* block = m_basicObject.Get();
    return block && block->activeSelf();
}

void HeroDetailInfoWindowView::Start() {
    SetText(m_heroInfoTitle.Get(), Term("info_hero"));
    SetText(m_statusInfoTitle.Get(), Term("hero_stat_info"));
    SetText(m_skillInfoTitle.Get(), Term("info_skillperk"));
    // The base sets the rotate button's caption; without this call the button would stay
    // unlabelled.
    HeroFigureView::Start();
}

// ---- HeroDetailInfoWindow ----

namespace {

HeroDetailInfoWindowView::Stat MakeStat(engine::Scene& scene, engine::GameObject& parent, const char* name, float y) {
    auto& row = MakeRect(scene, name, &parent, {0, y, 700, 56});
    HeroDetailInfoWindowView::Stat stat;
    stat.icon = &MakeImage(scene, "Icon", &row, {-310, 0, 48, 48});
    stat.title = &MakeLabel(scene, "Title", &row, {-110, 0, 300, 50});
    stat.number = &MakeLabel(scene, "Number", &row, {210, 0, 260, 50});
    return stat;
}

HeroDetailInfoWindowView::Skill MakeSkill(engine::Scene& scene, engine::GameObject& parent, const char* name, float y) {
    auto& row = MakeRect(scene, name, &parent, {0, y, 700, 64});
    HeroDetailInfoWindowView::Skill skill;
    skill.icon = &MakeImage(scene, "Icon", &row, {-310, 0, 56, 56});
    skill.label = &MakeLabel(scene, "Label", &row, {40, 0, 580, 56});
    return skill;
}

} // namespace

// Needs BuildLayout to have run, since that creates the text block the rows hang on. Without the
// block nothing is built and the row references stay empty.
void HeroDetailInfoWindowView::BuildDetailRows(engine::Scene& scene) {
    auto* blockGo = m_basicObject.Get();
    if (!blockGo) return;
    auto& block = *blockGo;
    m_statusInfoTitle = &MakeLabel(scene, "StatusTitle", &block, {0, 190, 700, 50});
    // The stat rows are 56 high and 60 apart (130, 70, 10, -50), which leaves a gap of 4. The two
    // skill rows further down are 64 high and 80 apart, a gap of 16.
    m_attack = MakeStat(scene, block, "Attack", 130);
    m_defense = MakeStat(scene, block, "Defense", 70);
    m_admin = MakeStat(scene, block, "Admin", 10);
    m_leaderShip = MakeStat(scene, block, "LeaderShip", -50);
    m_skillInfoTitle = &MakeLabel(scene, "SkillTitle", &block, {0, -140, 700, 50});
    m_skill = MakeSkill(scene, block, "Skill", -210);
    m_ability = MakeSkill(scene, block, "Ability", -290);
}

void HeroDetailInfoWindowView::SetHero(const Player::PlayerHero::Info& hero) {
    // The DTO works on a shared record, so the hero is copied into one that lives for this call.
    const auto record = std::make_shared<Player::PlayerHero::Info>(hero);
    const Player::PlayerHeroInfoDto dto(record);
    // May be null for a job without a table row; SetAbility then clears the ability row.
    const HeroJobData* job = HeroAbilityTable::Instance().GetInfoByJobId(hero.job);
    const auto [attack, defence, govern, leadership] = Player::PlayerHeroCalculatorUtil::GetTotal(hero);
    HeroName(dto.GetName());
    JobName(dto.GetJobName());
    HeroGrade(dto.GetGrade());
    // Stores the id without loading anything. The figure changes at the next LoadSingle, so
    // filling a window that is already shown updates its texts but leaves the old figure standing.
    SingleImage(dto.GetImageId());
    AttackInfo(1, Term("info_hero_attack"), attack.total);
    DefenseInfo(2, Term("info_hero_defense"), defence.total);
    AdminInfo(3, Term("info_hero_govern"), govern.total);
    LeaderShipInfo(4, Term("info_hero_command"), leadership.total);
    SetSkill(hero.skill, hero.skill_lvl);
    SetAbility(job, hero.ability_lvl);
}

engine::GameObject& HeroDetailInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [root, view, window] = MakeBackdropWindow<HeroDetailInfoWindowView, HeroDetailInfoWindow>(scene, "HeroDetailInfoWindow", parent, {0.04f, 0.05f, 0.08f, 0.92f});

    // The header slides in from the top once the figure stands.
    auto& head = MakeRect(scene, "Head", &root, {0, 480, 1920, 110});
    head.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.16f, 1});
    auto& title = MakeLabel(scene, "Title", &head, {0, 0, 800, 64});
    title.SetColor(engine::Color::White());
    view.m_heroInfoTitle = &title;
    UIMover::Settings mover;
    mover.dir = UIMover::Direction::Top;
    mover.useTweenWhenEnter = true;
    window.m_head = &head.AddComponent<UIMover>(mover);

    // The frame animation behind the text block on the right.
    auto& frame = MakeRect(scene, "Frame", &root, {420, -20, 900, 860});
    window.m_skeleton = &frame.AddComponent<engine::SkeletonGraphic>();
    view.BuildLayout(scene, root);
    window.m_okButton = &MakeButton(scene, "BtnOk", &root, {760, -470, 260, 80}, UIButtonOne::Kind::Ok);
    view.BuildDetailRows(scene);

    engine::Ref<HeroDetailInfoWindow> self(&window);
    // The load begins while the window is being built and can end before or after the first Show.
    // DoPlayIdle therefore waits on this handle before it judges whether the frame can play.
    window.m_frameLoad = LoadUiSkeleton(*window.m_skeleton, kFrameAddress, [self](bool) {
        if (auto* me = self.Get()) me->FrameLoaded();
    });
    root.SetActive(false);
    return root;
}

// Looks the reveal event up once, when the load ends. A later change of m_eventName has no effect
// here, whereas m_idleAniName is read at every play.
void HeroDetailInfoWindow::FrameLoaded() {
    auto* graphic = m_skeleton.Get();
    const auto& data = graphic ? graphic->SkeletonDataAsset() : nullptr;
    m_eventData_name = data ? data->FindEvent(m_eventName) : nullptr;
    if (data && !m_eventData_name) s_log.Warn("the detail frame has no event {}", m_eventName);
}

void HeroDetailInfoWindow::Start() {
    auto* view = m_view.Get();
    if (view) OnClick(view->RotateButton(), *this, [this] { OnClick_Rotate(); });
    OnClick(m_okButton.Get(), *this, [this] { OnClick_OK(); });
}

void HeroDetailInfoWindow::OnEnable() {
    BaseWindow::OnEnable();
    // On an early activation the skeleton data may not have arrived yet, and there is nothing to
    // initialise.
    if (auto* graphic = m_skeleton.Get(); graphic && graphic->SkeletonDataAsset()) graphic->Initialize(true);
}

void HeroDetailInfoWindow::SetDetail(Player::PlayerHero::InfoPtr heroInfo) {
    auto* view = m_view.Get();
    // A null hero leaves the former one in place, both in the widgets and in m_heroInfo.
    if (!heroInfo || !view) return;
    // Kept because OnClick_Rotate reads the image index and job from it later.
    m_heroInfo = heroInfo;
    view->SetHero(*heroInfo);
}

void HeroDetailInfoWindow::ResetFrame() {
    // Scaling to zero hides the frame while its object stays active; DoPlayIdle sets the scale
    // back to 1 just before the animation starts.
    if (auto* graphic = m_skeleton.Get()) graphic->transform().SetLocalScale({0, 0, 0});
    if (auto* view = m_view.Get()) view->HeroBasicInfoVisible(false);
}

void HeroDetailInfoWindow::Show(Action completed, bool ani) {
    // Comes before the base Show, so the opening animation does not start with a frame or text
    // block left from an earlier showing.
    ResetFrame();
    engine::Ref<HeroDetailInfoWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (auto* view = me ? me->m_view.Get() : nullptr) {
                view->LoadSingle([self] {
                    // Checked again because the figure arrives later than the window's own
                    // completion, and the window may be gone by then.
                    auto* w = self.Get();
                    if (!w) return;
                    w->PlayIdle({});
                    if (auto* head = w->m_head.Get()) head->Enter({}, true, engine::Ease::Linear);
                });
            }
            if (completed) completed();
        },
        ani);
}

void HeroDetailInfoWindow::Close(Action completed, bool ani) {
    if (auto* head = m_head.Get()) head->Exit({}, true, engine::Ease::Linear);
    engine::Ref<HeroDetailInfoWindow> self(this);
    // Frame, text block and figure stay in place until the base has finished closing, so they do
    // not vanish while the window is still on screen.
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                me->ResetFrame();
                if (auto* view = me->m_view.Get()) view->ReleaseHeroSingle();
            }
            if (completed) completed();
        },
        ani);
}

void HeroDetailInfoWindow::PlayIdle(std::function<void()> completed) {
    // The figure's load may end after the window has been hidden. Nothing is started then, and
    // completed is not called.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(DoPlayIdle(std::move(completed)));
}

engine::Routine HeroDetailInfoWindow::DoPlayIdle(std::function<void()> completed) {
    // Stops a play still under way. Its entry ends, which also releases the routine waiting on
    // that entry.
    if (auto* graphic = m_skeleton.Get(); graphic && graphic->IsValid()) graphic->AnimationState().ClearTracks();
    co_await engine::EndOfFrame();
    // The frame's content may still be on its way; the load ends either way.
    if (m_frameLoad.IsRunning()) {
        auto loading = engine::While([this] { return m_frameLoad.IsRunning(); });
        co_await loading;
    }
    auto* graphic = m_skeleton.Get();
    const auto& data = graphic ? graphic->SkeletonDataAsset() : nullptr;
    // The event counts as a requirement like the animation itself: during a play nothing else
    // shows the text block, so a frame without it would run to its end with the block still
    // hidden.
    if (!graphic || !graphic->IsValid() || !data || !m_eventData_name || !data->FindAnimation(m_idleAniName)) {
        // Without its frame the text block shows at once.
        if (auto* view = m_view.Get()) view->HeroBasicInfoVisible(true);
        if (completed) completed();
        co_return;
    }
    graphic->transform().SetLocalScale({1, 1, 1});
    // Not looped, so Complete marks the end of the single run the routine waits for.
    auto entry = graphic->AnimationState().SetAnimation(0, m_idleAniName, false);
    auto done = std::make_shared<bool>(false);
    engine::Ref<HeroDetailInfoWindow> self(this);
    entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        auto* me = self.Get();
        // The animation may raise other events; just the one with the name found in FrameLoaded
        // reveals the block.
        if (!me || !me->m_eventData_name || e.Name() != me->m_eventData_name->Name) return;
        if (auto* view = me->m_view.Get()) view->HeroBasicInfoVisible(true);
    };
    entry->Complete += [done](engine::TrackEntry&) { *done = true; };
    // An entry removed early, as by ClearTracks in a later PlayIdle, ends without completing.
    // Without this handler the wait below would not finish; with it, completed runs for an
    // interrupted play as well.
    entry->End += [done](engine::TrackEntry&) { *done = true; };
    // The wait captures a plain pointer: the frame keeps `done` alive, and a capture with a destructor in
    // an awaited temporary is miscompiled by some compilers (see HttpGet::DoTransfer).
    const bool* finished = done.get();
    {
        auto condition = engine::Until([finished] { return *finished; });
        co_await condition;
    }
    if (completed) completed();
}

// Null while no full view is held, and also when the held window is of another type.
HeroDesignAllWindow* HeroDetailInfoWindow::GetDesignAll() const { return dynamic_cast<HeroDesignAllWindow*>(m_heroDesignAllWindow.Get()); }

void HeroDetailInfoWindow::OnClick_Rotate() {
    if (!m_heroInfo) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* full = OpenDesignAll(m_heroDesignAllWindow, *this)) {
        full->Show({}, true);
        // Image index and job come straight from the held record, while SetHero takes the figure's
        // id through the DTO.
        full->UpdateView(m_heroInfo->img_idx, m_heroInfo->job);
    }
}

void HeroDetailInfoWindow::OnClick_OK() {
    SfxManager::Play(SfxKind::ui_btn_common);
    Close({}, true);
}

} // namespace Norvik::Hero
