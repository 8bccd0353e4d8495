/*
 * Builds and fills three card windows, for a hero, a gremlin and a battle, on one common frame.
 * Create goes through MakeCard, which makes the frame, puts the window component on its root and
 * binds title and close button; it then stores references to the widgets and leaves the window
 * inactive. SetInfo writes the data through those references and skips widgets that are gone.
 * Windows are made once and filled many times, so SetInfo has to overwrite or hide what the
 * previous data left. SetToolTipCards hands the hero and gremlin cards to the tooltips.
 */
#include "popups/ShareWindows.h"

#include "popups/PopupWidgets.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "data/InfoTermTable.h"
#include "data/ShipTables.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerPendantUtil.h"
#include "ui/ToolTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Popups {

using namespace widgets;
using namespace Player;

namespace {

// Positions are relative to `parent`, which must already belong to a scene because the scene is
// taken from it. The height is fixed at 50, and no role is set, so the text keeps the kit's look.
engine::Text& Label(engine::GameObject& parent, const char* name, float x, float y, float w = 300) {
    return MakeLabel(*parent.scene(), name, &parent, {x, y, w, 50});
}
// The box is a square of `size`. For pictures later set with `nativeSize`, it only holds until a
// sprite arrives.
engine::Image& Picture(engine::GameObject& parent, const char* name, float x, float y, float size) {
    auto& image = MakeRect(*parent.scene(), name, &parent, {x, y, size, size}).AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}
// Lays a row out from its middle, 350 units to either side. The label is 400 wide around -100 and
// ends at 100; the value is 200 wide around 250 and runs from 150 to the row's right edge at 350.
ShareLine Line(engine::GameObject& parent, const char* name, float y) {
    auto& root = MakeRect(*parent.scene(), name, &parent, {0, y, 700, 60});
    ShareLine line;
    line.root = &root;
    line.icon = &Picture(root, "Icon", -320, 0, 50);
    line.label = &Label(root, "Label", -100, 0, 400);
    line.value = &Label(root, "Value", 250, 0, 200);
    return line;
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
// Without a sprite the image's old one is cleared, so a reused card does not keep the previous
// picture. The native size is applied only with a sprite, as there is no size to take otherwise.
void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite, bool nativeSize) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (nativeSize && sprite) image->SetNativeSize();
}
void ShowObject(engine::GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}
void ShowLine(ShareLine& line, bool visible) { ShowObject(line.root.Get(), visible); }
// For captions that do not depend on the card's data. The term is looked up once, while the card
// is built, and no reference is kept, so SetInfo does not touch it again.
void SetFixed(engine::GameObject& panel, const char* name, float x, float y, std::string_view term) {
    Label(panel, name, x, y).SetText(InfoTermTable::GetValue(term));
}

} // namespace

// ---- frame ----

ShareWindowBase::Frame ShareWindowBase::BuildFrame(engine::GameObject& parent, const char* name) {
    engine::Scene& scene = *parent.scene();
    Frame frame;
    // The panel is taller than the 1080 reference, so the frame scales it, to about 0.73 on a
    // full-screen layer. The positions of the widgets on it are in the unscaled 900 x 1400 units,
    // up to 450 sideways and 700 up or down from the middle.
    const auto window = MakeWindowFrame(scene, name, &parent, {0, 0, 900, 1400});
    frame.root = window.root;
    frame.panel = window.panel;
    frame.title = &MakeLabel(scene, "Title", frame.panel, {0, 640, 700, 70});
    frame.close = MakeButton(scene, "BtnClose", frame.panel, {390, 640, 90, 90}).Button();
    return frame;
}

// Runs on the finished component, since the click subscription is tied to this window's life. A
// frame without a close button still gets its title bound.
void ShareWindowBase::BindFrame(const Frame& frame) {
    m_title = frame.title;
    if (!frame.close) return;
    // The callback holds a reference that it checks on each click instead of a bare `this`, so a
    // click finds nothing to close once the window is gone.
    engine::Ref<ShareWindowBase> self(this);
    frame.close->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->Close({}, true);
    }).AddTo(*this);
}

template <class Card>
ShareWindowBase::Made<Card> ShareWindowBase::MakeCard(engine::GameObject& parent, const char* name) {
    // The order matters: the component needs the frame's root to sit on, and BindFrame needs the
    // component. The root is still active on return, and the calling Create switches it off when
    // the widgets are in place.
    const Frame frame = BuildFrame(parent, name);
    auto& card = frame.root->AddComponent<Card>();
    card.BindFrame(frame);
    return {card, *frame.panel, *frame.root};
}

// ---- hero card ----

ShareHeroWindow& ShareHeroWindow::Create(engine::GameObject& parent) {
    // The `const` covers only the binding. Its parts refer to the real window, panel and root,
    // which is why the members can be assigned through `w` below.
    const auto [w, p, root] = MakeCard<ShareHeroWindow>(parent, "ShareHeroWindow");
    w.m_portrait = &Picture(p, "Portrait", -250, 350, 300);
    w.m_grade = &Picture(p, "Grade", -350, 480, 80);
    w.m_level = &Label(p, "Level", 100, 500);
    w.m_name = &Label(p, "Name", 100, 440);
    w.m_job = &Label(p, "Job", 100, 380);
    SetFixed(p, "StatInfo", 0, 160, "hero_stat_info");
    SetFixed(p, "AttackLabel", -250, 100, "info_hero_attack");
    SetFixed(p, "DefenceLabel", -250, 40, "info_hero_defense");
    SetFixed(p, "CommandLabel", -250, -20, "info_hero_command");
    SetFixed(p, "GovernLabel", -250, -80, "info_hero_govern");
    w.m_attack = &Label(p, "Attack", 150, 100);
    w.m_defence = &Label(p, "Defence", 150, 40);
    w.m_command = &Label(p, "Command", 150, -20);
    w.m_govern = &Label(p, "Govern", 150, -80);
    SetFixed(p, "SkillPerk", 0, -160, "info_skillperk");
    w.m_ability = Line(p, "Ability", -220);
    w.m_skill = Line(p, "Skill", -290);
    SetFixed(p, "GremlinLabel", 0, -380, "button_gremlin");
    SetFixed(p, "CombatLabel", -200, -440, "slot_gremlin_combat");
    SetFixed(p, "SupportLabel", 200, -440, "slot_gremlin_support");
    // The lowest widgets of the card: 160 high around -560, they end at -640, still inside the
    // panel's lower edge at -700.
    w.m_gremlinCombat = &Picture(p, "GremlinCombat", -200, -560, 160);
    w.m_gremlinSupport = &Picture(p, "GremlinSupport", 200, -560, 160);
    // Hidden only after the last widget is in place. Whoever uses the card fills it with SetInfo
    // first and shows it afterwards.
    root.SetActive(false);
    return w;
}

void ShareHeroWindow::SetInfo(const PlayerShareHeroInfo& info, const std::string& title) {
    SetText(m_title, title);
    // Portrait and grade take their sprite's native size, so the 300 and 80 given in Create do not
    // limit them.
    SetSprite(m_portrait.Get(), PlayerHeroImageUtil::GetSprite(info.imageId), true);
    SetSprite(m_grade.Get(), PlayerHeroImageUtil::GetGradeSprite(info.grade), true);
    SetText(m_level, HelperNumber::ToLevel(info.level));
    const auto* nameRow = HeroNameTable::Instance().GetInfoByheroId(info.imageId);
    // An id without a table row gives an empty text; skipping the call would leave the previous
    // hero's name on the card. The job below follows the same rule.
    SetText(m_name, nameRow ? nameRow->heroname : std::string());
    const auto* jobRow = HeroAbilityTable::Instance().GetInfoByJobId(info.jobId);
    SetText(m_job, jobRow ? jobRow->name : std::string());
    SetText(m_attack, HelperNumber::ToCurreny(info.statAttack, false));
    SetText(m_defence, HelperNumber::ToCurreny(info.statDefense, false));
    SetText(m_command, HelperNumber::ToCurreny(info.statLeader, false));
    SetText(m_govern, HelperNumber::ToCurreny(info.statGov, false));
    // An id of 0 or less means there is no such skill, and the line is hidden. Its old icon and
    // text may stay, because the next valid id overwrites both. The level is put into the label,
    // directly after the name.
    auto skillLine = [](ShareLine& line, PlayerSkillCategory category, int id, int level) {
        ShowLine(line, id > 0);
        if (id <= 0) return;
        SetSprite(line.icon.Get(), PlayerSkillUtil::GetSprite(category, id), false);
        SetText(line.label, PlayerSkillUtil::GetName(category, id) + HelperNumber::ToLevel(level));
    };
    skillLine(m_ability, PlayerSkillCategory::Ability, info.abilityId, info.abilityLevel);
    skillLine(m_skill, PlayerSkillCategory::Hero, info.skillId, info.skillLevel);
    // The same rule for a bare picture: its own object is switched. With a combat id of 12 and a
    // support id of 0, only the left slot shows a picture.
    auto gremlin = [](engine::Image* image, int imageId) {
        if (!image) return;
        image->gameObject().SetActive(imageId > 0);
        if (imageId > 0) SetSprite(image, PlayerGremlinUtil::GetSprite(imageId), false);
    };
    gremlin(m_gremlinCombat.Get(), info.gremlinCombatImageId);
    gremlin(m_gremlinSupport.Get(), info.gremlinSupportImageId);
}

// ---- gremlin card ----

ShareGremlinWindow& ShareGremlinWindow::Create(engine::GameObject& parent) {
    const auto [w, p, root] = MakeCard<ShareGremlinWindow>(parent, "ShareGremlinWindow");
    // Cover and image share one centre. At 360 against 320, the cover reaches 20 units past the
    // image on each side and forms a rim, which SetInfo colours by grade.
    w.m_cover = &Picture(p, "Cover", -200, 350, 360);
    w.m_image = &Picture(p, "Image", -200, 350, 320);
    w.m_grade = &Picture(p, "Grade", -340, 500, 80);
    w.m_deco = &Picture(p, "Deco", 200, 520, 40);
    w.m_level = &Label(p, "Level", 200, 460);
    w.m_name = &Label(p, "Name", 200, 400);
    SetFixed(p, "Primary", 0, 120, "popup_info_gremlin_primary");
    // The order of the four pushes is a contract with SetInfo, which pairs lines and options by
    // index and treats index 0 as the primary option. Another line pushed ahead of this one would
    // shift them all.
    w.m_options.push_back(Line(p, "Option1", 60));
    SetFixed(p, "Secondary", 0, -10, "popup_info_gremlin_secondary");
    w.m_options.push_back(Line(p, "Option2", -70));
    w.m_options.push_back(Line(p, "Option3", -130));
    w.m_options.push_back(Line(p, "Option4", -190));
    SetFixed(p, "Pendants", 0, -270, "tab_pendants");
    w.m_pendant = &Picture(p, "Pendant", -320, -400, 120);
    w.m_pendantMain = Line(p, "PendantMain", -370);
    w.m_pendantOption = Line(p, "PendantOption", -440);
    root.SetActive(false);
    return w;
}

void ShareGremlinWindow::SetInfo(const PlayerShareGremlinInfo& info, const std::string& title) {
    SetText(m_title, title);
    auto* atlas = ResourceAtlas::Instance();
    // Without an atlas the result is an empty optional, which SetSprite turns into no picture.
    SetSprite(m_image.Get(), atlas ? atlas->GetGremlinVertical(PlayerGremlinUtil::GetResId(info.imageId)) : std::nullopt, false);
    SetSprite(m_grade.Get(), PlayerHeroImageUtil::GetGradeSprite(info.grade), false);
    SetText(m_level, HelperNumber::ToLevel(info.level));
    // The name comes from the type of the primary option, not from the image id.
    SetText(m_name, PlayerGremlinUtil::GetName(info.optionType1));
    // White stands for grades outside 1 to 4. Setting it first also makes sure that a reused card
    // loses the colour of the gremlin shown before.
    engine::Color color = engine::Color::White();
    switch (info.grade) {
    case 1: color = HelperColor::Make("#c7854a", 1.0f); break;
    case 2: color = HelperColor::Make("#abb4cb", 1.0f); break;
    case 3: color = HelperColor::Make("#3fb310", 1.0f); break;
    case 4: color = HelperColor::Make("#1f39ff", 1.0f); break;
    default: break;
    }
    if (auto* cover = m_cover.Get()) cover->SetColor(color);
    if (auto* deco = m_deco.Get()) deco->SetColor(color);
    const int types[] = {info.optionType1, info.optionType2, info.optionType3, info.optionType4};
    const int values[] = {info.optionVal1, info.optionVal2, info.optionVal3, info.optionVal4};
    // The bound of 4 belongs to the two arrays, the size to the lines that Create pushed; both
    // must hold for the index to be valid.
    for (size_t i = 0; i < m_options.size() && i < 4; ++i) {
        auto& line = m_options[i];
        ShowLine(line, types[i] > 0);
        // A missing option does not end the loop, since the types may have gaps: 3, 0, 7, 0 shows
        // the first and third lines and hides the other two.
        if (types[i] <= 0) continue;
        // Primary and secondary options have separate numberings, so the same type number must go
        // through the main or the sub lookups according to its line.
        const bool main = i == 0;
        const int iconId = main ? PlayerGremlinUtil::MainOptionTypeToImageId(types[i]) : PlayerGremlinUtil::SubOptionTypeToImageId(types[i]);
        SetSprite(line.icon.Get(), PlayerPendantUtil::GetOptionSprite(iconId), false);
        SetText(line.label, main ? PlayerGremlinUtil::MainOptionEffectDesc(types[i]) : PlayerGremlinUtil::SubOptionEffectDesc(types[i]));
        SetText(line.value, HelperNumber::ToCurreny(values[i], false));
    }
    const auto pendantSprite = PlayerPendantUtil::GetSprite(info.pendantGrade, info.pendantMainType);
    if (auto* pendant = m_pendant.Get()) {
        // The picture depends on whether a sprite is found for grade and main type, while the two
        // lines below depend on their own types. A pendant without an extra option thus shows its
        // main line alone.
        pendant->gameObject().SetActive(pendantSprite.has_value());
        SetSprite(pendant, pendantSprite, false);
    }
    ShowLine(m_pendantMain, info.pendantMainType > 0);
    if (info.pendantMainType > 0) {
        SetSprite(m_pendantMain.icon.Get(), PlayerPendantUtil::GetOptionSprite(PlayerPendantUtil::MainTypeToImageId(info.pendantMainType)),
                  false);
        SetText(m_pendantMain.label, PlayerPendantUtil::GetMainOptionTitle(info.pendantMainType));
        SetText(m_pendantMain.value, HelperNumber::ToCurreny(info.pendantMainValue, false));
    }
    ShowLine(m_pendantOption, info.pendantOptionType > 0);
    if (info.pendantOptionType > 0) {
        SetSprite(m_pendantOption.icon.Get(),
                  PlayerPendantUtil::GetOptionSprite(PlayerPendantUtil::OptionTypeToImageId(info.pendantOptionType)), false);
        SetText(m_pendantOption.label, PlayerPendantUtil::GetSubOptionTitle(info.pendantOptionType));
        SetText(m_pendantOption.value, HelperNumber::ToCurreny(info.pendantOptionValue, false));
    }
}

// ---- battle card ----

void SetShipCount(engine::Text* text, engine::Image* fill, std::int64_t cur, std::int64_t max) {
    // A maximum of 0 or less counts as unknown: the text says so and the bar is hidden. Returning
    // here also keeps the division below away from zero.
    if (max <= 0) {
        if (text) text->SetText("?/?");
        if (fill) fill->gameObject().SetActive(false);
        return;
    }
    if (text) text->SetText(HelperNumber::ToCurreny(static_cast<double>(cur), false) + "/" + HelperNumber::ToCurreny(static_cast<double>(max), false));
    if (fill) {
        // Switched on again each time, because an earlier call with an unknown maximum may have
        // hidden this bar.
        fill->gameObject().SetActive(true);
        // The conversion comes before the division, as whole numbers would give 0 for any partial
        // count. 30 of 120 fills 0.25; 150 of 120 is held at 1, though the text still reads both
        // numbers.
        fill->SetFillAmount(std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f));
    }
}

// Fills one row for one fleet. `side` picks only the background colour, and a ship id without a
// table row leaves the name empty.
void ShareBattleOne::SetFleet(int side, const PlayerShareBattleFleet& fleet) {
    if (auto* bg = m_background.Get()) bg->SetColor(HelperColor::GetShareBattleOne(side));
    SetSprite(m_hero.Get(), PlayerHeroImageUtil::GetSprite(fleet.heroImgId), false);
    SetText(m_level, HelperNumber::ToLevel(fleet.heroLv));
    const auto* ship = ShipDataTable::Instance().GetInfoById(fleet.shipBodyId);
    SetText(m_shipName, ship ? ship->name : std::string());
    SetShipCount(m_shipCount.Get(), m_barFill.Get(), fleet.shipCur, fleet.shipMax);
}

// A row is simply switched on and off as an object; it is not a window of its own.
void ShareBattleOne::Show() { gameObject().SetActive(true); }
void ShareBattleOne::Close() { gameObject().SetActive(false); }

ShareBattleWindow& ShareBattleWindow::Create(engine::GameObject& parent) {
    const auto [w, p, root] = MakeCard<ShareBattleWindow>(parent, "ShareBattleWindow");
    // A structured binding is not captured by a lambda under every compiler: the panel by a plain name.
    auto& panel = p;
    // Builds one side as a column 430 wide. At x -220 and 220 the columns run from -435 to -5 and
    // from 5 to 435, so they stay inside the 900 wide panel with 10 units between them. It appends
    // to the side's rows, so it must run once for each side.
    auto buildSide = [&](Side& side, const char* name, float x) {
        // This `root` is the column and hides the window's root of the same name inside the
        // lambda; the one switched off at the end of Create is the window's.
        auto& root = MakeRect(*panel.scene(), name, &panel, {x, 0, 430, 1200});
        side.winMark = &MakeRect(*panel.scene(), "Win", &root, {0, 540, 120, 60});
        side.name = &Label(root, "Name", 0, 480, 400);
        side.remainLabel = &Label(root, "Remain", 0, 420, 400);
        side.ships = &Label(root, "Ships", 0, 370, 400);
        side.barFill = &Picture(root, "Fill", 0, 320, 40);
        for (int i = 0; i < kRowsPerSide; ++i) {
            // Rows go down from y 200 in steps of 150: 200, 50, -100 and so on. Being 140 high,
            // they leave a gap of 10.
            auto& row = MakeRect(*panel.scene(), "Row", &root, {0, 200.0f - 150.0f * static_cast<float>(i), 420, 140});
            auto& one = row.AddComponent<ShareBattleOne>();
            one.m_background = &row.AddComponent<engine::Image>();
            one.m_hero = &Picture(row, "Hero", -150, 0, 110);
            one.m_level = &Label(row, "Level", -150, -50, 110);
            one.m_shipName = &Label(row, "Ship", 60, 30, 280);
            one.m_shipCount = &Label(row, "Count", 60, -20, 280);
            one.m_barFill = &Picture(row, "Fill", 60, -55, 20);
            side.rows.emplace_back(one);
        }
    };
    buildSide(w.m_attack, "Attack", -220);
    buildSide(w.m_defense, "Defense", 220);
    root.SetActive(false);
    return w;
}

void ShareBattleWindow::SetSide(Side& side, const PlayerShareBattleEmpire& empire, const std::vector<PlayerShareBattleFleet>& fleets,
                                bool won) {
    ShowObject(side.winMark.Get(), won);
    // Empire names are other players' text: never markup.
    SetText(side.name, engine::ui::EscapeRichText(empire.nickName));
    SetText(side.remainLabel, InfoTermTable::GetValue("info_fleet_remain"));
    SetShipCount(side.ships.Get(), side.barFill.Get(), empire.shipCur, empire.shipMax);
    // Walks the fixed rows, not the fleets, so that rows left over from a longer list are closed.
    // With two fleets, the first two rows are filled and shown and the others closed; fleets
    // beyond the last row are not shown.
    for (size_t i = 0; i < side.rows.size(); ++i) {
        auto* row = side.rows[i].Get();
        if (!row) continue;
        if (i < fleets.size()) {
            row->SetFleet(empire.side, fleets[i]);
            row->Show();
        } else {
            row->Close();
        }
    }
}

void ShareBattleWindow::SetInfo(const PlayerShareBattleInfo& info) {
    SetText(m_title, InfoTermTable::GetValue("popup_title_battle_share"));
    // `isWin` is seen from the attacker, so the defender gets its opposite and exactly one of the
    // two sides is marked as the winner.
    SetSide(m_attack, info.attackEmpire, info.attackFleets, info.isWin);
    SetSide(m_defense, info.defenseEmpire, info.defenseFleets, !info.isWin);
}

void SetToolTipCards(ShareHeroWindow& hero, ShareGremlinWindow& gremlin) {
    // The callbacks are handed over and may be called after a card is gone, so they hold checked
    // references and do nothing in that case.
    engine::Ref<ShareHeroWindow> heroCard(&hero);
    engine::Ref<ShareGremlinWindow> gremlinCard(&gremlin);
    ToolTip::SetCards({[heroCard](const PlayerHeroInfo& info, const std::string& titleTerm) {
                           auto* card = heroCard.Get();
                           if (!card) return;
                           // The tooltip passes a term, while SetInfo wants the finished title, so
                           // it is looked up here. The card is filled before Show, so it never
                           // appears with the previous hero's data.
                           card->SetInfo(PlayerShareHeroInfo::Create(info), InfoTermTable::GetValue(titleTerm));
                           card->Show({}, true);
                       },
                       [gremlinCard](const PlayerGremlinInfo& info, const std::string& titleTerm) {
                           auto* card = gremlinCard.Get();
                           if (!card) return;
                           card->SetInfo(PlayerShareGremlinInfo::Create(info), InfoTermTable::GetValue(titleTerm));
                           card->Show({}, true);
                       }});
}

} // namespace Norvik::Popups
