#include "lobby/BattleReportPopup.h"

#include "lobby/ChildrenWith.h"
#include "lobby/LobbyWidgets.h"

#include "ui/LabelPlate.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using namespace Popups::widgets;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

std::string Term(const char* key) { return InfoTermTable::GetValue(key); }

} // namespace

// ---- Row ----

void BattleReportOneView::Attacker(const std::string& text) { SetText(m_attacker, text); }
void BattleReportOneView::Level(const std::string& text) { SetText(m_level, text); }
void BattleReportOneView::winLose(const std::string& text) { SetText(m_winLose, text); }
void BattleReportOneView::Time(const std::string& text) { SetText(m_time, text); }
void BattleReportOneView::Result(const std::string& text) { SetText(m_result, text); }
void BattleReportOneView::BackgroundColor(engine::Color color) {
    if (auto* image = m_background.Get()) image->SetColor(color);
}

void BattleReportOne::SetInfo(const Player::PlayerWarRace::BattleRecord& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // The attacker's name is another player's text: it must not add markup to the row.
    view->Attacker(engine::ui::EscapeRichText(record.attacker_name));
    view->Level(engine::ui::EscapeRichText(record.attacker_level));
    view->winLose(record.win > 0 ? "<color=#FD1E1E>" + Term("popup_info_defeat") + "</color>"
                                 : "<color=#029EE7>" + Term("popup_info_winner") + "</color>");
    view->Time(HelperDateTime::RecentTimeMilliSecToShortDescStr(static_cast<double>(record.recent_time)));
    if (record.win != 0)
        view->Result(engine::text::Format("{0} -{1} / {2} -{3}", Term("gold"), record.take_gold, Term("mineral"), record.take_mineral));
    else
        view->Result(engine::text::Format("{0} +{1}", Term("popup_info_vspoint"), record.attack_score));
}

void BattleReportOne::Show() { gameObject().SetActive(true); }
void BattleReportOne::Close() { gameObject().SetActive(false); }
void BattleReportOne::BackgroundColor(engine::Color color) {
    if (auto* view = m_view.Get()) view->BackgroundColor(color);
}
void BattleReportOne::SetParent(engine::RectTransform& parent) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
}

// ---- View ----

void BattleReportPopupView::Start() {
    SetText(m_title, Term("popup_title_battlereport"));
    SetText(m_contributionLabel, Term("popup_info_base_contribution"));
    SetText(m_loseLabel, Term("info_resource_lost"));
    SetText(m_headAttacker, Term("popup_sub_report_attacker"));
    SetText(m_headLevel, Term("level"));
    SetText(m_headWinLose, Term("popup_sub_report_winorlose"));
    SetText(m_headTime, Term("time_hour"));
    SetText(m_headResult, Term("popup_sub_report_result"));
}

void BattleReportPopupView::OfflineTIme(std::int64_t milliseconds) {
    SetText(m_offlineTime, milliseconds == 0 ? std::string(" ")
                                             : Term("info_offiline_time") + " : " +
                                                   HelperDateTime::RecentTimeMilliSecToShortDescStr(static_cast<double>(milliseconds)));
}

void BattleReportPopupView::ContributionPoint(std::int64_t points) {
    SetText(m_contribution, HelperNumber::ToCurreny(static_cast<double>(points), true));
}

void BattleReportPopupView::LoseResources(std::pair<std::int64_t, std::int64_t> goldMineral) {
    SetText(m_loseGold, HelperNumber::ToCurreny(static_cast<double>(goldMineral.first), true));
    SetText(m_loseMineral, HelperNumber::ToCurreny(static_cast<double>(goldMineral.second), true));
}

// ---- Popup ----

engine::GameObject* BattleReportPopup::Content() const {
    return widgets::ScrollContent(m_scrollRect.Get());
}

std::vector<BattleReportOne*> BattleReportPopup::GetOneArray(bool includeInactive) const {
    return widgets::ChildrenWith<BattleReportOne>(Content(), includeInactive);
}

BattleReportOne& BattleReportPopup::CreateOne() {
    auto* content = Content();
    engine::Scene& scene = *gameObject().scene();
    auto& go = MakeRect(scene, "BattleReportOne", content, {0, 0, 1400, 80});
    auto& view = go.AddComponent<BattleReportOneView>();
    // Near black: the outcome's own blue and red read on it.
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor(kLabelPlate);
    view.m_attacker = &MakeLabel(scene, "Attacker", &go, {-550, 0, 280, 70});
    view.m_level = &MakeLabel(scene, "Level", &go, {-300, 0, 150, 70});
    view.m_winLose = &MakeLabel(scene, "WinLose", &go, {-110, 0, 200, 70});
    view.m_time = &MakeLabel(scene, "Time", &go, {120, 0, 220, 70});
    view.m_result = &MakeLabel(scene, "Result", &go, {480, 0, 440, 70});
    auto& row = go.AddComponent<BattleReportOne>();
    row.m_view = &view;
    if (content) row.SetParent(*content->rectTransform());
    return row;
}

void BattleReportPopup::SetInfo(const std::vector<Player::PlayerWarRace::BattleRecord>& records, std::int64_t offlineTime) {
    auto rows = GetOneArray(true);
    std::int64_t gold = 0;
    std::int64_t mineral = 0;
    std::int64_t contribution = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        BattleReportOne* row = i < rows.size() ? rows[i] : &CreateOne();
        row->SetInfo(records[i]);
        row->Show();
        gold += records[i].take_gold;
        mineral += records[i].take_mineral;
        contribution += records[i].enemy_score;
    }
    for (size_t i = records.size(); i < rows.size(); ++i) rows[i]->Close();
    if (auto* view = m_view.Get()) {
        view->OfflineTIme(offlineTime);
        view->ContributionPoint(contribution);
        view->LoseResources({gold, mineral});
    }
}

void BattleReportPopup::Start() {
    if (auto* view = m_view.Get(); view && view->BtnClose()) {
        engine::Ref<BattleReportPopup> self(this);
        view->BtnClose()->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Close();
        }).AddTo(*this);
    }
}

void BattleReportPopup::Show(Action completed, bool ani) { BaseWindow::Show(std::move(completed), ani); }

void BattleReportPopup::Close(Action completed, bool ani) {
    for (auto* row : GetOneArray(true)) row->Close();
    BaseWindow::Close(std::move(completed), ani);
}

void BattleReportPopup::OnClick_Close() { Close({}, true); }

engine::GameObject& BattleReportPopup::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Inside the 1920 x 1080 screen.
    const auto [root, panel] = widgets::MakeShownPopupFrame(scene, kPrefabAddress, parent, 1500, 900);
    auto& view = root.AddComponent<BattleReportPopupView>();
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 400, 1000, 70});
    view.m_offlineTime = &MakeLabel(scene, "OfflineTime", &panel, {0, 330, 1400, 50});
    view.m_headAttacker = &MakeLabel(scene, "HeadAttacker", &panel, {-550, 270, 280, 50});
    view.m_headLevel = &MakeLabel(scene, "HeadLevel", &panel, {-300, 270, 150, 50});
    view.m_headWinLose = &MakeLabel(scene, "HeadWinLose", &panel, {-110, 270, 200, 50});
    view.m_headTime = &MakeLabel(scene, "HeadTime", &panel, {120, 270, 220, 50});
    view.m_headResult = &MakeLabel(scene, "HeadResult", &panel, {480, 270, 440, 50});
    auto& list = MakeRect(scene, "List", &panel, {0, -20, 1400, 520});
    auto& content = MakeRect(scene, "Content", &list, {0, 0, 1400, 520});
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(list.rectTransform());
    scroll.SetContent(content.rectTransform());
    content.AddComponent<engine::VerticalLayoutGroup>();
    view.m_contributionLabel = &MakeLabel(scene, "ContributionLabel", &panel, {-500, -340, 300, 50});
    view.m_contribution = &MakeLabel(scene, "Contribution", &panel, {-250, -340, 200, 50});
    view.m_loseLabel = &MakeLabel(scene, "LoseLabel", &panel, {100, -340, 300, 50});
    view.m_loseGold = &MakeLabel(scene, "LoseGold", &panel, {350, -340, 200, 50});
    view.m_loseMineral = &MakeLabel(scene, "LoseMineral", &panel, {560, -340, 200, 50});
    view.m_btnClose = MakeButton(scene, "BtnClose", &panel, {680, 400, 90, 90}, UIButtonOne::Kind::Close).Button();
    auto& popup = root.AddComponent<BattleReportPopup>();
    popup.m_view = &view;
    popup.m_scrollRect = &scroll;
    return root;
}

} // namespace Norvik::Lobby
