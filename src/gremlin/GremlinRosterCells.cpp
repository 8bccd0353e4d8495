// The cells of the gremlin rosters: the dashboard's card and the side list's cell, their faces per state,
// the hatching countdown and the new-arrival badge they clear on a tap.
#include "gremlin/GremlinRoster.h"

#include "hero/HeroSceneWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/LabelPlate.h"

namespace Norvik::Gremlin {

using namespace Hero::widgets;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;
using Player::PlayerGremlinInfoDto;

namespace {

// The countdown faces of a hatching cell: time left, its description and whether the new mark shows.
struct Countdown {
    // Both texts end up empty or filled by CountdownOf alone. The struct is built afresh for each
    // draw, so nothing carries over from one tick to the next.
    std::string time;
    std::string desc;
    bool fresh = false;
};

// The face follows the whole seconds left: the last part-second already reads as hatched, not "00:00:00".
Countdown CountdownOf(const Player::PlayerGremlinInfo& info, const char* runningDesc) {
    // Whole-number division drops the part-second: 1999 gives 1 and draws the time, 999 gives 0
    // and draws the hatched face. Zero and negative times skip the division and count as hatched
    // too.
    const std::int64_t secondsLeft = info.remain_time > 0 ? info.remain_time / 1000 : 0;
    // A null `runningDesc` gives an empty description and skips the term lookup. `fresh` is left
    // out of the braces, so it keeps its default of false while time is running.
    if (secondsLeft > 0) return {HelperDateTime::SecToHHMMSS(secondsLeft), runningDesc ? TermLookup::GetValue(runningDesc) : ""};
    return {"", TermLookup::GetValue("button_gremlin_hatch_check"), true};
}

// The answer is about the player as a whole, not about one cell. Both cells use it to stop an
// empty slot from being pressed while an incubation is on.
bool Incubating() { return Player::PlayerGremlin::Instance().FindIncubatingStatus(); }

// Positions are worked out from the row's width. For a row 220 wide the icon goes to x = -110 + 18
// = -92 and the number gets 220 - 40 = 180, so a new width needs no other change here.
GremlinOptionRow MakeOptionRow(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r) {
    auto& root = MakeRect(scene, name, &parent, r);
    GremlinOptionRow row;
    row.root = &root;
    row.symbol = &MakeImage(scene, "Symbol", &root, {-r.width / 2 + 18, 0, 30, 30});
    row.num = &MakeLabel(scene, "Num", &root, {18, 0, r.width - 40, r.height});
    row.num->SetColor(HelperColor::Text_Basic());
    return row;
}

// Only `visible` and `total` are used from the tuple. The icon comes in ready-made because the
// rows don't share one source: the caller looks it up by the icon id in the same tuple.
void DrawOptionRow(const GremlinOptionRow& row, const PlayerGremlinInfoDto::OptionData& option, std::optional<engine::Sprite> icon) {
    const auto& [visible, text, iconId, total, value, bonus] = option;
    // A hidden row returns early and keeps its old number and icon. They can't be seen, and the
    // next visible draw overwrites both.
    SetActive(row.root.Get(), visible);
    if (!visible) return;
    SetText(row.num.Get(), HelperNumber::ToCurreny(total, false));
    SetSprite(row.symbol.Get(), icon);
}

// The id is padded to three digits to form the sprite name: 11 asks for "icon_stat_011".
std::optional<engine::Sprite> StatIcon(int iconId) { return Common(engine::text::Format("icon_stat_{0:D3}", iconId)); }

// A mark starts switched off and stays so until a draw finds a reason for it. The object is
// returned, not its image, because the views switch whole objects on and off.
engine::GameObject& MakeMark(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Rect r, const char* sprite) {
    auto& image = MakeImage(scene, name, &parent, r);
    SetSprite(&image, Common(sprite));
    image.gameObject().SetActive(false);
    return image.gameObject();
}

// The names of a roster cell's hatching, empty and locked faces, and where each puts its picture and words.
struct StateFacesLayout {
    const char* hatchName;
    const char* emptyName;
    const char* lockName;
    // Both Build methods fill this struct by position: three names first, then these six
    // rectangles in this order. Reordering the fields would still compile and would silently move
    // pictures and labels.
    engine::Rect egg, hatchTime, hatchDesc, add, lock, cost;
};
using StateRef = engine::Ref<engine::GameObject>;

// The hatching, empty and locked faces (`hatch`, `empty`, `lock`) of a cell of `size`, hidden; the
// countdown and the price go to `face`.
void MakeStateFaces(engine::Scene& scene, engine::GameObject& parent, engine::Vector2 size, const StateFacesLayout& at, GremlinCellFace& face,
                    StateRef& hatch, StateRef& empty, StateRef& lock) {
    // Each call makes one face, a root as large as the cell with a single picture inside. Labels
    // are added afterwards to the returned root, so they are hidden and shown together with their
    // face.
    auto state = [&](const char* name, const char* pictureName, engine::Rect pictureAt, const char* sprite) {
        auto& go = MakeRect(scene, name, &parent, {0, 0, size.x, size.y});
        SetSprite(&MakeImage(scene, pictureName, &go, pictureAt), Common(sprite));
        return &go;
    };
    auto& hatchGo = *state(at.hatchName, "Egg", at.egg, "icon_gremlin_egg");
    face.m_hatchTime = &MakeLabel(scene, "HatchTime", &hatchGo, at.hatchTime);
    face.m_hatchDesc = &MakeLabel(scene, "HatchDesc", &hatchGo, at.hatchDesc);
    auto& emptyGo = *state(at.emptyName, "Add", at.add, "icon_gremlin_add");
    auto& lockGo = *state(at.lockName, "Lock", at.lock, "icon_slot_locked");
    face.m_cost = &MakeLabel(scene, "Cost", &lockGo, at.cost);
    // All three start hidden, so a new cell doesn't show them stacked on one another before its
    // first info picks a state.
    for (auto* go : {&hatchGo, &emptyGo, &lockGo}) go->SetActive(false);
    // The roots are handed back through references because the two views keep them under different
    // member names, while the labels sit in the shared GremlinCellFace. The callers therefore pass
    // the same view both as `face` and through its own members.
    hatch = &hatchGo;
    empty = &emptyGo;
    lock = &lockGo;
}

} // namespace

// All three parts are written on each call and nothing is remembered, so it can be repeated as
// `remain_time` falls. The new mark is switched off as well as on, so a reused cell drops the mark
// of its previous gremlin while the egg is still running.
void DrawHatchCountdown(const GremlinCellFace& face, const Player::PlayerGremlinInfo& info, const char* runningDesc) {
    const Countdown c = CountdownOf(info, runningDesc);
    SetShownText(face.m_hatchTime.Get(), c.time);
    SetShownText(face.m_hatchDesc.Get(), c.desc);
    SetActive(face.m_newIcon.Get(), c.fresh);
}

// Needs both a lit mark and a NewArrival alert for this uid. The second test matters because
// DrawHatchCountdown lights the same mark for a hatched egg: with no such alert, a tap leaves that
// mark on and saves nothing.
void ClearNewArrival(const GremlinCellFace& face, std::int64_t uid) {
    auto* mark = face.m_newIcon.Get();
    auto& alerts = Player::PlayerAlertGremlinOwn::Instance();
    if (!mark || !mark->activeSelf() || !alerts.IsOn(uid, Player::PlayerAlertItemKind::NewArrival)) return;
    // The alert goes off before Save, so that the saved state already has it cleared. The mark is
    // then hidden directly, without redrawing the cell.
    alerts.SetOff(uid, Player::PlayerAlertItemKind::NewArrival);
    alerts.Save();
    mark->SetActive(false);
}

// ---- the dashboard's card

engine::GameObject& GremlinAllOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The view, which holds the references, and the logic component share the root object. The
    // normal, hatching and empty faces are siblings of equal size, and SetInfo later picks between
    // them.
    auto& go = MakeCellRoot(scene, "GremlinAllOne", parent, {kWidth, kHeight});
    auto& view = go.AddComponent<GremlinAllOneView>();
    auto& one = go.AddComponent<GremlinAllOne>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor({0.12f, 0.16f, 0.24f, 1});
    view.m_button = &go.AddComponent<engine::Button>();

    auto& normal = MakeRect(scene, "StateNormal", &go, {0, 0, kWidth, kHeight});
    view.m_stateNormal = &normal;
    view.m_coverDeco = &MakeImage(scene, "CoverDeco", &normal, {-110, 0, 170, 230});
    view.m_slotDeco = &MakeImage(scene, "SlotDeco", &normal, {0, -118, kWidth - 10, 8});
    view.m_gremlinIcon = &MakeImage(scene, "GremlinIcon", &normal, {-110, 10, 150, 150});
    view.m_gremlinGrade = &MakeImage(scene, "GremlinGrade", &normal, {-170, 95, 40, 40});
    // The grade's colour fills the picture column; the level reads on a dark plate over it.
    MakeImage(scene, "GremlinLevelPlate", &normal, {-110, -90, 150, 34}).SetColor(kLabelPlate);
    // Uses the same rectangle as the plate made just before it, so the two must be moved or
    // resized together.
    view.m_gremlinLevel = &MakeLabel(scene, "GremlinLevel", &normal, {-110, -90, 150, 34});
    view.m_assignHero = &MakeMark(scene, "AssignHero", normal, {-50, 95, 36, 36}, "icon_hero_assign");
    view.m_assignPendant = &MakeMark(scene, "AssignPendant", normal, {-50, 55, 36, 36}, "icon_pendant_equip");
    view.m_gremlinName = &MakeLabel(scene, "GremlinName", &normal, {95, 95, 220, 34});
    view.m_gremlinType = &MakeLabel(scene, "GremlinType", &normal, {95, 60, 220, 30});
    for (auto* label : {view.m_gremlinLevel.Get(), view.m_gremlinName.Get(), view.m_gremlinType.Get()}) label->SetColor(HelperColor::Text_Basic());
    // The four rows step down by 36: 22, -14, -50, -86. The main row is 34 high and the others 32,
    // which leaves a small gap between neighbours.
    view.m_mainOption = MakeOptionRow(scene, "MainOption", normal, {95, 22, 220, 34});
    view.m_subOption1 = MakeOptionRow(scene, "SubOption1", normal, {95, -14, 220, 32});
    view.m_subOption2 = MakeOptionRow(scene, "SubOption2", normal, {95, -50, 220, 32});
    view.m_subOption3 = MakeOptionRow(scene, "SubOption3", normal, {95, -86, 220, 32});

    // The rectangles follow the field order of StateFacesLayout: egg, time, description, add,
    // lock, cost. The view is passed as the face too, so its time, description and cost labels are
    // filled in by this call.
    MakeStateFaces(scene, go, {kWidth, kHeight},
                   {"StateHatch", "StateEmpty", "StateLock", {0, 30, 120, 120}, {0, -55, 300, 40}, {0, -95, 300, 34}, {0, 0, 120, 120},
                    {0, 20, 80, 80}, {0, -60, 200, 34}},
                   view, view.m_stateHatch, view.m_stateEmpty, view.m_stateLock);

    // Hangs on the card's root and not on StateNormal, because a hatched egg lights it while the
    // normal face is hidden.
    view.m_newIcon = &MakeMark(scene, "New", go, {-180, -95, 32, 32}, "icon_new");
    go.AddComponent<RecycleCell>();
    one.m_view = &view;
    return go;
}

// The press handler needs the view that Build assigned; without one the card isn't clickable, yet
// the repeating routine still starts.
void GremlinAllOne::Start() {
    if (auto* view = m_view.Get()) OnPress(view->m_button.Get(), *this, &GremlinAllOne::OnClick_One);
    StartRoutine(DoRepeat());
}

void GremlinAllOne::SetInfo(InfoPtr info) {
    // `info` is moved away here, so the lines below must read `m_info`.
    BaseOneInfo::SetInfo(std::move(info));
    // The state has to be settled before UpdateInfo runs, since that method reads `m_state` to
    // choose between the countdown and the full card.
    m_state = GremlinOneStateOf(m_info.get());
    if (auto* view = m_view.Get()) {
        SetActive(view->m_stateEmpty.Get(), m_state == GremlinOneStateKind::Empty);
        SetActive(view->m_stateNormal.Get(), m_state == GremlinOneStateKind::Normal);
        SetActive(view->m_stateHatch.Get(), m_state == GremlinOneStateKind::Hatching);
        // The dashboard card has a lock face from the shared builder but keeps it off in every
        // state.
        SetActive(view->m_stateLock.Get(), false);
        // Only an empty card can be disabled, and only during an incubation. A normal or hatching
        // card stays pressable whatever Incubating answers.
        if (auto* button = view->m_button.Get()) button->SetInteractable(m_state != GremlinOneStateKind::Empty || !Incubating());
    }
    UpdateInfo(m_info);
}

// Draws one of three ways: null info blanks the card, a hatching one gets only its countdown, and
// the rest get the full face. It trusts `m_state` to match `info`, so a caller that changes the
// gremlin has to go through SetInfo.
void GremlinAllOne::UpdateInfo(const InfoPtr& info) {
    auto* view = m_view.Get();
    if (!view) return;
    // Cells are recycled, so an empty one must be wiped, or the previous gremlin's name, pictures,
    // rows and marks would remain in it.
    if (!info) {
        SetText(view->m_gremlinName.Get(), "");
        SetText(view->m_gremlinType.Get(), "");
        SetText(view->m_gremlinLevel.Get(), "");
        SetSprite(view->m_gremlinIcon.Get(), std::nullopt);
        SetSprite(view->m_gremlinGrade.Get(), std::nullopt);
        for (const auto* row : {&view->m_mainOption, &view->m_subOption1, &view->m_subOption2, &view->m_subOption3}) SetActive(row->root.Get(), false);
        for (auto* mark : {view->m_assignHero.Get(), view->m_assignPendant.Get(), view->m_newIcon.Get()}) SetActive(mark, false);
        return;
    }
    // Stops before the dto is built. The name, options and assignment marks sit under StateNormal,
    // which is hidden now, so their old contents don't matter.
    if (m_state == GremlinOneStateKind::Hatching) {
        DrawHatchCountdown(*view, *info, kHatchingDesc);
        return;
    }
    const PlayerGremlinInfoDto dto(info);
    SetText(view->m_gremlinName.Get(), dto.GetName());
    SetText(view->m_gremlinType.Get(), dto.GetGremlinType());
    SetSprite(view->m_gremlinIcon.Get(), Player::PlayerGremlinUtil::GetSprite(dto.GetImageId()), true);
    const engine::Color grade = HelperColor::GetGrade(dto.GetGrade());
    for (auto* deco : {view->m_coverDeco.Get(), view->m_slotDeco.Get()})
        if (deco) deco->SetColor(grade);
    SetSprite(view->m_gremlinGrade.Get(), dto.GetGradeSprite(), true);
    SetText(view->m_gremlinLevel.Get(), HelperNumber::ToLevel(dto.GetLevel()));
    // Option 1 in the main row, 2 to 4 in the sub rows; the last sub row takes the gremlin option icon.
    const auto main = dto.GetOptionData(1);
    // Element 2 of the option tuple is the icon id, the same one DrawOptionRow unpacks as
    // `iconId`.
    DrawOptionRow(view->m_mainOption, main, StatIcon(std::get<2>(main)));
    if (auto* symbol = view->m_mainOption.symbol.Get()) {
        // Icon id 11 is drawn at 0.85 of its size and the others at 0.65, so the 30-unit symbol
        // comes out at 25.5 or 19.5. The scale is set on every full draw, so a recycled card
        // doesn't keep the size of its last icon.
        const bool attack = std::get<2>(main) == 11;
        symbol->transform().SetLocalScale({attack ? 0.85f : 0.65f, attack ? 0.85f : 0.65f, 1});
        if (auto* rt = symbol->gameObject().rectTransform()) rt->SetAnchoredPosition({attack ? 14.0f : 18.0f, -3});
    }
    const auto sub1 = dto.GetOptionData(2);
    DrawOptionRow(view->m_subOption1, sub1, StatIcon(std::get<2>(sub1)));
    const auto sub2 = dto.GetOptionData(3);
    // An icon id of 0 or less clears the symbol here, where StatIcon would otherwise go looking
    // for a sprite such as "icon_stat_000".
    DrawOptionRow(view->m_subOption2, sub2, std::get<2>(sub2) > 0 ? StatIcon(std::get<2>(sub2)) : std::nullopt);
    const auto sub3 = dto.GetOptionData(4);
    DrawOptionRow(view->m_subOption3, sub3, Player::PlayerGremlinUtil::GetOptionSprite(std::get<2>(sub3)));
    SetActive(view->m_assignHero.Get(), dto.GetHeroId() > 0);
    SetActive(view->m_assignPendant.Get(), dto.IsEquipPendant());
    SetActive(view->m_newIcon.Get(), dto.IsAlertNewArrival());
}

void GremlinAllOne::OnClick_One() {
    SfxManager::Play(SfxKind::ui_card);
    SelectInWindow();
}

// ---- the side list's cell

engine::GameObject& GremlinOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Everything visible hangs on an inner "Root" object. That object is the target of the
    // selection animation, so the animation is aimed at the content and not at the cell root that
    // the list arranges.
    auto& go = MakeCellRoot(scene, "GremlinOwnOne", parent, {kWidth, kHeight});
    auto& view = go.AddComponent<GremlinOwnOneView>();
    auto& one = go.AddComponent<GremlinOwnOne>();
    auto& slide = MakeRect(scene, "Root", &go, {kWidth / 2, -kHeight / 2, kWidth, kHeight});
    view.m_root = slide.rectTransform();
    // The two backgrounds cover the same area, and SetState enables exactly one of them.
    view.m_normalBackground = &MakeImage(scene, "NormalBackground", &slide, {0, 0, kWidth, kHeight});
    view.m_normalBackground->SetColor({0.12f, 0.16f, 0.24f, 1});
    view.m_etcBackground = &MakeImage(scene, "EtcBackground", &slide, {0, 0, kWidth, kHeight});
    view.m_etcBackground->SetColor({0.08f, 0.08f, 0.1f, 1});
    view.m_clickbutton = &slide.AddComponent<engine::Button>();
    // Alpha is 0, so this image adds no colour over the two backgrounds.
    slide.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});

    auto& normal = MakeRect(scene, "NormalState", &slide, {0, 0, kWidth, kHeight});
    view.m_normalState = &normal;
    view.m_gremlin = &MakeImage(scene, "Gremlin", &normal, {-60, 0, 200, 130});
    view.m_grade = &MakeImage(scene, "Grade", &normal, {-145, 50, 40, 40});
    view.m_gremlinLevel = &MakeLabel(scene, "GremlinLevel", &normal, {110, -45, 120, 30});
    view.m_gremlinLevel->SetColor(HelperColor::Text_Basic());
    view.m_assignHero = &MakeMark(scene, "AssignHero", normal, {140, 50, 36, 36}, "icon_hero_assign");
    view.m_assignPendant = &MakeMark(scene, "AssignPendant", normal, {100, 50, 36, 36}, "icon_pendant_equip");

    MakeStateFaces(scene, slide, {kWidth, kHeight},
                   {"HatchingState", "EmptyState", "LockState", {-100, 0, 100, 100}, {50, 20, 200, 36}, {50, -25, 200, 32}, {0, 0, 90, 90},
                    {-60, 0, 70, 70}, {60, 0, 160, 34}},
                   view, view.m_hatchingState, view.m_emptyState, view.m_lockState);

    // A child of the sliding root and not of NormalState: it goes along with the content and can
    // also show on a hatched egg.
    view.m_newIcon = &MakeMark(scene, "New", slide, {-150, -50, 32, 32}, "icon_new");
    go.AddComponent<RecycleCell>();
    one.m_view = &view;
    // Must come after `m_root` is assigned above, since the reference is read at this moment.
    one.SetAniTargetWhenSelect(view.m_root.Get());
    return go;
}

void GremlinOwnOne::Start() {
    if (auto* view = m_view.Get()) OnPress(view->m_clickbutton.Get(), *this, &GremlinOwnOne::OnClick_Selected);
    StartRoutine(DoRepeat());
}

// A null source is handled fully here: the base gets the null, then the cell is emptied. A real
// source is only passed to the base, and this method draws nothing for it.
void GremlinOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    if (!rxInfo) {
        BaseOneRxInfo::SetRxInfo(nullptr);
        SetState(GremlinOneStateKind::Empty);
        UpdateInfo(nullptr);
        return;
    }
    BaseOneRxInfo::SetRxInfo(std::move(rxInfo));
}

void GremlinOwnOne::SetState(GremlinOneStateKind state) {
    // Stored before the view is checked, so `m_state` is right even when there is nothing to draw
    // on.
    m_state = state;
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_normalState.Get(), state == GremlinOneStateKind::Normal);
    SetActive(view->m_hatchingState.Get(), state == GremlinOneStateKind::Hatching);
    SetActive(view->m_emptyState.Get(), state == GremlinOneStateKind::Empty);
    SetActive(view->m_lockState.Get(), state == GremlinOneStateKind::Lock);
    // Normal and hatching cells share the bluish background; empty and locked ones share the
    // darker one.
    const bool filled = state == GremlinOneStateKind::Normal || state == GremlinOneStateKind::Hatching;
    if (auto* image = view->m_normalBackground.Get()) image->SetEnabled(filled);
    if (auto* image = view->m_etcBackground.Get()) image->SetEnabled(!filled);
    // Same rule as on the dashboard card: only an empty cell is blocked by an incubation. A locked
    // cell stays pressable.
    if (auto* button = view->m_clickbutton.Get()) button->SetInteractable(state != GremlinOneStateKind::Empty || !Incubating());
}

void GremlinOwnOne::UpdateInfo(const InfoPtr& info) {
    // The state is worked out again from the info on every update, so unlike the dashboard card
    // this cell needs no earlier call to set it.
    SetState(GremlinOneStateOf(info.get()));
    auto* view = m_view.Get();
    if (!view) return;
    if (!info) {
        SetSprite(view->m_gremlin.Get(), std::nullopt);
        SetSprite(view->m_grade.Get(), std::nullopt);
        // The level label is hidden through its game object, which can only be reached once the
        // reference is known to be set.
        SetActive(view->m_gremlinLevel ? &view->m_gremlinLevel->gameObject() : nullptr, false);
        for (auto* mark : {view->m_assignHero.Get(), view->m_newIcon.Get()}) SetActive(mark, false);
        return;
    }
    // While hatching, the new mark belongs to the countdown; the alert lookup at the end of this
    // method is not reached.
    if (m_state == GremlinOneStateKind::Hatching) {
        DrawHatchCountdown(*view, *info, kHatchingDesc);
        return;
    }
    const PlayerGremlinInfoDto dto(info);
    SetSprite(view->m_gremlin.Get(), dto.GetSpriteLong(), true);
    SetSprite(view->m_grade.Get(), dto.GetGradeSprite(), true);
    if (auto* level = view->m_gremlinLevel.Get()) {
        // A level of 0 hides the label. The text is still written, but "Lv 0" is not seen.
        level->gameObject().SetActive(dto.GetLevel() > 0);
        level->SetText(engine::text::Format("Lv {0}", dto.GetLevel()));
    }
    SetActive(view->m_assignHero.Get(), dto.GetHeroId() > 0);
    SetActive(view->m_assignPendant.Get(), dto.IsEquipPendant());
    // Asks the alert store directly by uid, where the dashboard card asks its dto.
    SetActive(view->m_newIcon.Get(), Player::PlayerAlertGremlinOwn::Instance().IsOn(info->uid));
}

void GremlinOwnOne::OnClick_Selected() { SelectInWindow(); }

} // namespace Norvik::Gremlin
