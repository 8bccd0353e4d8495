/*
 * Builds the summary panel and keeps its texts in step with the empire record. Start writes the
 * captions once, subscribes to the record and starts a one-second timer: a new record redraws
 * everything, a timer tick only the booster times. Rows are addressed by index throughout, so the
 * caption tables, LineIndex, kBoosters and the value arrays in UpdateEmpire must keep the same
 * order.
 */
#include "lobby/MyInfoDesignWindow.h"

#include "lobby/LobbyWidgets.h"

#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using namespace widgets;

namespace {

using View = MyInfoDesignWindowView;

// Entry i captions line i of LineIndex and also names its row object, so a new enumerator needs
// its caption at the same place. Index 8, DarkMatter, takes "info_resource_rainbowore".
constexpr const char* kLineCaptions[View::LineCount] = {
    "info_resource_techpoint", "info_resource_fleetproduction", "info_resource_power", "gold", "mineral",
    "info_resource_skystone1", "info_resource_skystone2",        "info_resource_skystone3", "info_resource_rainbowore",
};
// Runs parallel to kBoosters: index 5 captions Durability with "info_amplifier_defence". The size
// comes from kBoosters, so a kind added there without a caption here would leave a null key.
constexpr const char* kBoosterCaptions[View::kBoosters.size()] = {
    "info_amplifier_exp",    "info_amplifier_gold",    "info_amplifier_mineral", "info_amplifier_contribution",
    "info_amplifier_attack", "info_amplifier_defence", "info_amplifier_shield",
};

// The sum of the element factors of one element type, in percent.
int FactorOf(const Player::PlayerEmpire::Info& empire, int type) {
    // Entries of the same type add up: ratios 5 and 10 for type 1 give 15. A type without entries
    // gives 0.
    int sum = 0;
    for (const auto& factor : empire.element_factor_obj)
        if (factor.type == type) sum += factor.ratio;
    return sum;
}

} // namespace

void MyInfoDesignWindowView::WriteCaptions() {
    SetText(m_resourceHeading.Get(), Term("sub_resource"));
    SetText(m_boosterHeading.Get(), Term("sub_amplifier"));
    for (int i = 0; i < LineCount; ++i) SetText(m_lines[i].caption.Get(), Term(kLineCaptions[i]));
    for (size_t i = 0; i < kBoosters.size(); ++i) SetText(m_boosterCaptions[i].Get(), Term(kBoosterCaptions[i]));
}

MyInfoDesignWindow& MyInfoDesignWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Beside the profile panel of the information window it hangs under, never over it, and as large:
    // the nine resource lines and the seven boosters, each under its heading, one line of 52 px each.
    auto& root =
        MakeRect(scene, "MyInfoDesignWindow", parent, {kMyInfoHalfApart, 0, kMyInfoPanelWidth, kMyInfoPanelHeight});
    FitToReferenceScreen(root);
    // Stays inactive until m_view is set below: Awake returns early without a view and would then
    // leave the dark matter rate visible.
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor(kMyInfoPanelColor);
    auto& v = root.AddComponent<MyInfoDesignWindowView>();
    constexpr float kLine = 52, kRowWidth = 820, kTextHeight = 46;
    auto text = [&](const char* name, engine::GameObject& row, float x, float width) {
        return &MakeLabel(scene, name, &row, {x, 0, width, kTextHeight}, TextRole::Cell);
    };
    v.m_resourceHeading = &MakeLabel(scene, "ResourceHeading", &root, {0, 450, 800, 50}, TextRole::Title);
    // Each row moves y down by 52: the nine lines run from 395 to -21 and leave y at -73. The
    // booster heading then sits at -78, and the boosters run from -135 to -447, inside the panel's
    // lower edge at -500.
    float y = 395;
    for (int i = 0; i < View::LineCount; ++i, y -= kLine) {
        auto& row = MakeRect(scene, kLineCaptions[i], &root, {0, y, kRowWidth, kLine});
        auto& line = v.m_lines[static_cast<size_t>(i)];
        line.icon = &MakeImage(scene, "Icon", &row, {-385, 0, 40, 40});
        line.caption = text("Caption", row, -210, 280);
        line.value = text("Value", row, 0, 130);
        if (i >= View::Gold) line.perMinute = text("PerMinute", row, 145, 140);
        if (i >= View::Element1 && i <= View::Element3) {
            line.productionIcon = &MakeImage(scene, "ProductionIcon", &row, {237, 0, 36, 36});
            line.factor = text("Factor", row, 340, 150);
        }
    }
    v.m_boosterHeading = &MakeLabel(scene, "BoosterHeading", &root, {0, y - 5, 800, 50}, TextRole::Title);
    y -= 10;
    for (size_t i = 0; i < View::kBoosters.size(); ++i) {
        y -= kLine;
        auto& row = MakeRect(scene, kBoosterCaptions[i], &root, {0, y, kRowWidth, kLine});
        v.m_boosterCaptions[i] = text("Caption", row, -160, 380);
        v.m_boosterTimes[i] = text("Time", row, 200, 300);
        // A kind the empire never had keeps this first text: no time left.
        v.m_boosterTimes[i]->SetText("00:00:00");
    }
    auto& panel = root.AddComponent<MyInfoDesignWindow>();
    panel.m_view = &v;
    root.SetActive(true);
    return panel;
}

void MyInfoDesignWindow::Awake() {
    if (!m_view) return;
    // Build gives a rate label to each line from Gold on, DarkMatter included, but UpdateEmpire
    // has no rate for dark matter, so its label is hidden here.
    if (auto* text = View().m_lines[View::DarkMatter].perMinute.Get()) text->gameObject().SetActive(false);
}

void MyInfoDesignWindow::Start() {
    View().WriteCaptions();
    engine::Ref<MyInfoDesignWindow> self(this);
    // Without an empire at this point there is no subscription. The timer below looks the instance
    // up again on each tick, so it does not depend on this one.
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            if (auto* me = self.Get(); me && info) me->UpdateEmpire(info);
        }).AddTo(*this);
    }
    InvokeRepeating("UpdateSec", [this] { UpdateSec(); }, 1.0f, 1.0f);
}

void MyInfoDesignWindow::OnDestroy() { CancelInvoke(); }

// Refreshes only the boosters, whose remaining time is read anew each second. The holdings wait
// for the next change of the record.
void MyInfoDesignWindow::UpdateSec() {
    auto* empire = Player::PlayerEmpire::Instance();
    if (empire && empire->GetInfo()) UpdateViewBooster(empire->GetInfo());
}

void MyInfoDesignWindow::UpdateEmpire(const Player::PlayerEmpire::InfoPtr& empire) {
    if (!empire) return;
    UpdateViewBooster(empire);
    auto& v = View();
    const auto& e = *empire;
    // Position i goes to line i, so this list follows LineIndex exactly: index 2 is Power and
    // takes max_energy, index 8 is DarkMatter.
    const int values[View::LineCount] = {e.research_point, e.fleet_productivity, e.max_energy, e.gold,       e.mineral,
                                         e.element1,       e.element2,           e.element3,   e.dark_matter};
    for (int i = 0; i < View::LineCount; ++i) SetText(v.m_lines[i].value.Get(), HelperNumber::ToCurreny(values[i], false));
    const int deltas[] = {e.gold_delta, e.mineral_delta, e.element1_delta, e.element2_delta, e.element3_delta};
    // The rates start at Gold, hence the offset: Mineral reads deltas[4 - 3], which is 1, and
    // Element3 reads deltas[7 - 3], the last entry. Running the loop on to DarkMatter would read
    // past the array.
    for (int i = View::Gold; i <= View::Element3; ++i) {
        auto& line = v.m_lines[static_cast<size_t>(i)];
        const int delta = deltas[i - View::Gold];
        SetText(line.perMinute.Get(), HelperNumber::PerMinute(delta));
        if (i < View::Element1) continue;
        if (auto* icon = line.productionIcon.Get()) icon->gameObject().SetActive(delta > 0);
        // Element types count from 1: Element1 gives 5 - 5 + 1 = 1 and Element3 gives 3.
        SetText(line.factor.Get(), engine::text::Format("({0} {1}%)", Term("info_resource_active"), FactorOf(e, i - View::Element1 + 1)));
    }
}

void MyInfoDesignWindow::UpdateViewBooster(const Player::PlayerEmpire::InfoPtr& empire) {
    const Player::PlayerEmpireBuff buff(empire);
    auto& v = View();
    for (size_t i = 0; i < View::kBoosters.size(); ++i) {
        std::optional<Player::PlayerEmpireBuff::Booster> booster;
        // A kind that is not found is skipped and its label is left alone, which is why Build
        // writes a first text. A time of zero or less shows as 00:00:00.
        if (!buff.FindBooster(View::kBoosters[i], booster) || !booster) continue;
        SetText(v.m_boosterTimes[i].Get(), booster->time <= 0 ? "00:00:00" : HelperDateTime::MilliSecToDay(booster->time));
    }
}

} // namespace Norvik::Lobby
