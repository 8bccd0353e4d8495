/*
 * Builds and fills the card of one enemy, and lays out a board of such cards for in-house viewing.
 * Build assembles the card from plain rects and Register publishes it under an address, by which
 * the board instantiates it. A caller then fills the card through its setters: the figure comes
 * from a holder that HeroImageId fills and OnDisable empties, and the fleet comparison lights the
 * bars and colours the labels. SetImageTransf works on the figure already held, so it belongs
 * after HeroImageId.
 */
#include "war/WarRaceEnemyOne.h"

#include "war/CampaignUi.h"

#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "hero/HeroSingleHolder.h"
#include "popups/PopupWidgets.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <map>

namespace Norvik::War {

using namespace Popups::widgets;
using campaignui::SetText;
using campaignui::Term;

namespace {

constexpr std::size_t kBars = 5;
constexpr float kShowDuration = 0.2f;

// The figures whose place on the card differs from the default one.
const std::map<std::string, WarRaceEnemyOne::ImageTransf>& ImageTransfs() {
    // This entry differs from the default only in scale, 0.4 instead of 0.5; the offset is the
    // same.
    static const std::map<std::string, WarRaceEnemyOne::ImageTransf> table{
        {"111_01_5", {{0, -80}, 0.4f}},
    };
    return table;
}

void Tint(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (auto* t = text.Get()) t->SetColor(color);
}

} // namespace

// The sample pack's hero figures, repeated to the list's length.
constexpr std::array<int, 45> CycledSampleFigures() {
    constexpr std::array<int, 11> figures{1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 701, 702};
    std::array<int, 45> ids{};
    // The modulo wraps round the 11 figures: 45 places make four full rounds and one more, so
    // index 44 holds 1011 again.
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = figures[k % figures.size()];
    return ids;
}

const std::array<int, 45> InHouse_WarRaceMapEnemy::kResourceIds = CycledSampleFigures();

void WarRaceEnemyOne::Start() {
    SetText(m_fleetSizeLabel, Term("info_enemy_fleetsize"));
    SetText(m_contributionLabel, Term("popup_info_base_contribution"));
}

void WarRaceEnemyOne::OnDisable() {
    // The figure goes back when the card is disabled; enabling the card again does not bring it
    // back, HeroImageId has to be called anew.
    if (auto* holder = m_heroSingle.Get()) holder->Release();
}

// Names are escaped so that markup characters in one show as text instead of styling the label.
void WarRaceEnemyOne::Name(const std::string& name) { SetText(m_name, engine::ui::EscapeRichText(name)); }

void WarRaceEnemyOne::HeroImageId(int imageId) {
    auto* holder = m_heroSingle.Get();
    if (!holder) return;
    // Releasing comes before the id check, so an id of 0 or less simply empties the card, and a
    // new figure never joins an old one.
    holder->Release();
    if (imageId <= 0) return;
    holder->Show(imageId, [](Hero::HeroSingle* figure) {
        if (figure) figure->SetInteractable(true);
    });
}

void WarRaceEnemyOne::Score(std::pair<int, int> range) {
    SetText(m_score, engine::text::Format("{0}~{1}", range.first, range.second));
}

void WarRaceEnemyOne::SetSelected(bool value) { campaignui::SetActive(m_selected, value); }

void WarRaceEnemyOne::Show() {
    gameObject().SetActive(true);
    engine::DOScale(transform(), 1.0f, kShowDuration).SetEase(engine::Ease::OutQuad);
}

// The limits are 0.7, 0.9, 1.1 and 1.3 times the player's fleet, each inclusive. With 100 of one's
// own, an enemy of 110 gives 1100 <= 1100 and three yellow bars; 111 gives four. Against a fleet
// of 0, an enemy of 0 lights one green bar and a larger one all five in red.
WarRaceEnemyOne::Gauge WarRaceEnemyOne::GaugeOf(float enemy, float mine) {
    // Compared in tenths, so that an enemy of exactly 1.3 times the player's fleet is still "at most".
    const double e = static_cast<double>(enemy) * 10.0, own = static_cast<double>(mine);
    const engine::Color green = HelperColor::Make("#00FF65", 1.0f), yellow = HelperColor::Make("#FFDD00", 1.0f);
    if (e <= own * 7) return {1, green};
    if (e <= own * 9) return {2, green};
    if (e <= own * 11) return {3, yellow};
    if (e <= own * 13) return {4, yellow};
    return {5, HelperColor::Make("#FF3700", 1.0f)};
}

void WarRaceEnemyOne::Diffculty(std::pair<float, float> enemyAndMine) {
    const auto gauge = GaugeOf(enemyAndMine.first, enemyAndMine.second);
    const auto sprite = ResourceAtlas::FindCommon("gauge_fleet");
    for (std::size_t i = 0; i < m_difficults.size(); ++i) {
        auto* bar = m_difficults[i].Get();
        if (!bar) continue;
        // The first bars are lit: a gauge of 3 enables indices 0 to 2 and disables the rest, so a
        // card can be filled again with a weaker enemy.
        const bool on = static_cast<int>(i) < gauge.bars;
        bar->SetEnabled(on);
        if (!on) continue;
        bar->SetSprite(sprite ? &*sprite : nullptr);
        bar->SetColor(gauge.color);
    }
    Tint(m_name, gauge.color);
    Tint(m_contributionLabel, gauge.color);
}

WarRaceEnemyOne::ImageTransf WarRaceEnemyOne::ImageTransfOf(const std::string& jobId) {
    const auto& table = ImageTransfs();
    const auto it = table.find(jobId);
    return it == table.end() ? ImageTransf{} : it->second;
}

// Without a figure in the holder the call does nothing and the placement is not remembered for one
// that arrives later.
void WarRaceEnemyOne::SetImageTransf(const std::string& jobId) {
    auto* holder = m_heroSingle.Get();
    auto* figure = holder ? holder->Figure() : nullptr;
    if (!figure) return;
    const auto transf = ImageTransfOf(jobId);
    figure->SetAnchoredPosition({transf.offset.x, transf.offset.y, 0});
    figure->SetLocalScale({transf.scale, transf.scale, transf.scale});
}

engine::GameObject& WarRaceEnemyOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    constexpr float w = 300, h = 440;
    auto& go = MakeRect(scene, "WarRaceEnemyOne", parent, {0, 0, w, h});
    go.AddComponent<engine::Image>().SetColor({0.16f, 0.2f, 0.34f, 1});
    auto& one = go.AddComponent<WarRaceEnemyOne>();
    auto& heroRoot = MakeRect(scene, "HeroSingleRoot", &go, {0, 40, w - 20, 260});
    one.m_heroSingleRoot = &heroRoot;
    auto& holder = go.AddComponent<Hero::HeroSingleHolder>();
    holder.SetRoot(&heroRoot.transform());
    one.m_heroSingle = &holder;
    one.m_name = &MakeLabel(scene, "Name", &go, {0, -h / 2 + 40, w - 20, 50});
    one.m_fleetSizeLabel = &MakeLabel(scene, "FleetSize", &go, {-70, -h / 2 + 90, 140, 32});
    // The bars are 24 apart and 20 wide, at x 20, 44, 68, 92 and 116. Their number has to match
    // the highest gauge GaugeOf returns.
    for (std::size_t i = 0; i < kBars; ++i)
        one.m_difficults.emplace_back(&MakeRect(scene, "Difficult", &go, {20.0f + 24 * i, -h / 2 + 90, 20, 28}).AddComponent<engine::Image>());
    one.m_contributionLabel = &MakeLabel(scene, "ContributionLabel", &go, {0, h / 2 - 32, w - 20, 36});
    one.m_score = &MakeLabel(scene, "Score", &go, {0, h / 2 - 68, w - 20, 36});
    // An unfilled card reads as one.
    one.m_name->SetText("-");
    one.m_score->SetText("-");
    auto& selected = MakeRect(scene, "Selected", &go, {w / 2 - 30, h / 2 - 30, 40, 40});
    selected.AddComponent<engine::Image>().SetColor({1, 0.8f, 0.2f, 1});
    selected.SetActive(false);
    one.m_selected = &selected;
    return go;
}

void WarRaceEnemyOne::Register() {
    // The board's m_enemyOne defaults to this address, so registration has to come before the
    // board starts.
    engine::PrefabRegistry::Register(kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return Build(scene, parent);
    });
}

void InHouse_WarRaceMapEnemy::Start() {
    auto* parent = m_parenet.Get();
    if (!parent) return;
    auto& assets = engine::AssetSystem::Get();
    // A failed instantiation or an object without the card component is skipped, so m_cards can
    // end up shorter than the list.
    for (std::size_t k = 0; k < kResourceIds.size(); ++k)
        if (auto* go = assets.Instantiate(m_enemyOne, parent))
            if (auto* card = go->GetComponent<WarRaceEnemyOne>()) m_cards.emplace_back(card);
}

} // namespace Norvik::War
