/*
 * Runs three linked popups: a list of support effects with their total percentages, a list of
 * boosters that can be used from the inventory, and a choice of one support item for a revenge
 * war. Using a booster sends a request, and its success publishes the empire info again; the
 * effect list subscribes to that info and recalculates its rows. The revenge popup keeps no choice
 * of its own but writes the chosen item id into a list held by the ready window. Handlers that may
 * run late hold refs and test them before use.
 */
#include "war/SupportEffectWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRacePending.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "hero/HeroSceneWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerInventory.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Norvik::War {

using campaignui::RepeatWhileAlive;

namespace {

// Gives the text key for an effect kind. Null for an unlisted kind makes SetUp leave the title as
// it is.
const char* TitleOf(int kind) {
    switch (kind) {
    case 101: return "info_unit_atk";
    case 102: return "info_ship_resist";
    case 103: return "info_ship_accuracy";
    case 104: return "info_ship_evade";
    case 105: return "popup_info_point";
    case 114: return "info_gremlin_primary_46";
    default: return nullptr;
    }
}

// Subscribes a handler to a button and ties the subscription to the owner through AddTo.
// std::invoke lets the handler be a member function, such as OnClick_Booster, or a free function
// that takes the owner by reference, such as PlayBackAndClose. A missing button is passed over.
template <class T, class F>
void Wire(T* owner, const engine::Ref<engine::Button>& button, F handler) {
    if (auto* b = button.Get()) {
        engine::Ref<T> self(owner);
        b->onClick.Subscribe([self, handler] {
            if (auto* me = self.Get()) std::invoke(handler, *me);
        }).AddTo(*owner);
    }
}

// What a popup's close button does: the back sound, then the popup closes.
template <class T> void PlayBackAndClose(T& window) {
    SfxManager::Play(SfxKind::ui_btn_back);
    window.Close({}, true);
}

} // namespace

// Writes the combined percentage on the row and returns its two parts, so the caller can show them
// separately. With 10 from the war situation and 20 from the booster the row reads "+30%" and {10,
// 20} comes back.
std::pair<int, int> SupportEffectOne::SetUp() {
    if (const char* key = TitleOf(m_boosterKind)) SetText(m_title, Term(key));
    const int fight = Player::PlayerWarSituation::Instance().GetBuffRatioByBoosterKind(m_boosterKind);
    // Stays 0 when there is no empire info, so the row then shows the war part alone.
    int booster = 0;
    if (const auto& empire = Player::PlayerEmpire::Instance()->GetInfo())
        booster = Player::PlayerEmpireBuff(empire).GetBoosterRatio(static_cast<Player::BoosterKind>(m_boosterKind));
    const int total = fight + booster;
    // A total of zero or less is shown as "+0%", so no text such as "+-5%" can appear here.
    SetText(m_boostCur, total <= 0 ? std::string("+0%") : engine::text::Format("+{0}%", total));
    return {fight, booster};
}

void SupportEffectStatusOne::SetInfo(int value, bool isBooster) {
    // Static, so the colour strings are parsed once and not at each refresh.
    static const engine::Color kBoosterBack = HelperColor::Make("#ea78a1", 1.0f), kBoosterText = HelperColor::Make("#5a0606", 1.0f);
    static const engine::Color kFightBack = HelperColor::Make("#76d77e", 1.0f), kFightText = HelperColor::Make("#03492c", 1.0f);
    if (auto* back = m_BackGround.Get()) back->SetColor(isBooster ? kBoosterBack : kFightBack);
    if (auto* text = m_Effect.Get()) {
        text->SetText(engine::text::Format("+{0}%", value));
        text->SetColor(isBooster ? kBoosterText : kFightText);
    }
}

void SupportEffectWindow::Awake() {
    SetText(m_title, Term("popup_title_support_list"));
    SetText(m_desc, Term("popup_msg_support_list"));
    Wire(this, m_boosterButton, &SupportEffectWindow::OnClick_Booster);
    Wire(this, m_revengeButton, &SupportEffectWindow::OnClick_Revenge);
    Wire(this, m_closeButton, &SupportEffectWindow::OnClick_Close);
    engine::Ref<SupportEffectWindow> self(this);
    // Each notification with info recalculates the rows. This is how a booster used in the other
    // popup reaches this list without a direct call.
    Player::PlayerEmpire::Instance()->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
        if (auto* me = self.Get(); me && info) me->SetupOnes();
    }).AddTo(*this);
}

void SupportEffectWindow::Show(Action completed, bool ani) {
    // The button is switched on or off at each Show, because the popup may be opened during a
    // different kind of war than last time.
    if (auto* revenge = m_revengeButton.Get())
        revenge->gameObject().SetActive(Player::PlayerWarSituation::Instance().GetWarKind() == Player::PlayerWarKind::RaceRevenge);
    SetupOnes();
    BaseWindow::Show(std::move(completed), ani);
    SfxManager::Play(SfxKind::ui_btn_common);
}

// The three arrays run in parallel: entry i of each belongs to the same effect. The status arrays
// may be shorter or have gaps, in which case the lookup gives null and only that label is skipped.
void SupportEffectWindow::SetupOnes() {
    auto line = [](const std::vector<engine::Ref<SupportEffectStatusOne>>& lines, std::size_t i) {
        return i < lines.size() ? lines[i].Get() : nullptr;
    };
    for (std::size_t i = 0; i < m_oneArray.size(); ++i) {
        auto* one = m_oneArray[i].Get();
        if (!one) continue;
        const auto [fight, booster] = one->SetUp();
        if (auto* status = line(m_oneBaseArray, i)) status->SetInfo(fight, false);
        if (auto* status = line(m_oneBoosterArray, i)) status->SetInfo(booster, true);
    }
}

// Opening the booster popup is left to the callback given to SendPending along with the
// m_askingEmpire member; the click itself does not open it. The sound is played there too.
void SupportEffectWindow::OnClick_Booster() {
    SendPending<Network::HttpAction_Empire_Info>(*this, &SupportEffectWindow::m_askingEmpire, [](SupportEffectWindow& me) {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (auto* booster = me.m_boosterWindow.Get()) booster->Show({}, true);
    });
}

// ---- boosters ----

namespace {

const engine::Color kGrey = HelperColor::Make("#AEAEAE", 1.0f);
constexpr engine::Color kWhiteText{1, 1, 1, 1};

} // namespace

// Translates a booster kind into the attribute that selects its items and its icon. 0 means the
// kind has no booster row: 103 and 104 have titles in the effect list but give 0 here, and
// BoosterEffectWindow::SetInfo skips them.
int BoosterEffectOne::AttributeOf(int boosterKind) {
    switch (boosterKind) {
    case 101: return 5;
    case 102: return 6;
    case 105: return 4;
    case 114: return 3;
    default: return 0;
    }
}

std::optional<engine::Sprite> BoosterEffectOne::IconOf(int attribute) {
    auto* atlas = ResourceAtlas::Instance();
    // The range matches the values AttributeOf can give apart from 0. Attribute 5, for instance,
    // becomes atlas item 605.
    if (!atlas || attribute < 3 || attribute > 6) return std::nullopt;
    return atlas->GetItem(600 + attribute);
}

// Picks the grade picture by kind, not by the item held. Kinds 101 and 102 get the picture that
// TimeGradeSprite uses for 12 hours, 105 and 114 the one for 2 hours.
std::string BoosterEffectOne::TimeGradeOf(int boosterKind) {
    switch (boosterKind) {
    case 101:
    case 102: return "grade_04_01";
    case 105:
    case 114: return "grade_04_00";
    default: return {};
    }
}

void BoosterEffectOne::SetGrey(bool grey) {
    m_grey = grey;
    // Each image may be missing and is tested on its own. Passing a null material takes the grey
    // one off again.
    for (auto* image : {m_timeGrade.Get(), m_background.Get(), m_icon.Get(), m_effectFrame.Get()})
        if (image) image->SetMaterial(grey ? m_grayScale : nullptr);
    for (auto* text : {m_itemCount.Get(), m_boosterName.Get(), m_time.Get()})
        if (text) text->SetColor(grey ? kGrey : kWhiteText);
}

void BoosterEffectOne::Start() {
    Wire(this, m_oneButton, &BoosterEffectOne::OnClick_EffectOne);
    const auto grade = TimeGradeOf(m_boosterKind);
    auto* atlas = ResourceAtlas::Instance();
    Hero::widgets::SetSprite(m_timeGrade.Get(), atlas && !grade.empty() ? atlas->GetCommon(grade) : std::nullopt);
}

void BoosterEffectOne::OnEnable() {
    // The name is the handle by which OnDisable cancels the repeat, so both strings must stay the
    // same. The timer runs only while the row is enabled.
    RepeatWhileAlive(*this, "UpdateViewTimer", &BoosterEffectOne::CheckTime, 1.0f, 1.0f);
}

void BoosterEffectOne::OnDisable() { CancelInvoke("UpdateViewTimer"); }

void BoosterEffectOne::SetItem(int attribute) {
    // The list is rebuilt at each opening of the popup, so it has to be emptied first or the items
    // would pile up. The order of the table is kept and matters, because SetOne takes the first
    // item the player holds.
    m_itemList.clear();
    for (const auto* row : ItemTable::Instance().GetInfoListBy(ItemTable::kTypeBooster))
        if (row->attribute == attribute) m_itemList.push_back({row->id, row->value, attribute, row->name});
}

void BoosterEffectOne::CheckTime() {
    // Stays 0 when there is no info or no booster of this kind, which shows as "00:00:00". The
    // boosters are read anew at each call, so no countdown is kept here that could drift from
    // them.
    std::int64_t left = 0;
    if (const auto& empire = Player::PlayerEmpire::Instance()->GetInfo()) {
        const Player::PlayerEmpireBuff buff(empire);
        for (const auto& booster : buff.GetBoosters())
            if (static_cast<int>(booster.kind) == m_boosterKind) left = booster.time;
    }
    SetText(m_time, left > 0 ? HelperDateTime::MilliSecToDay(left) : std::string("00:00:00"));
}

// Chooses the first item in the list that the player holds. With none of the first and 3 of the
// second, the first pass greys the row, then the second sets m_count to 1, shows "3", removes the
// grey and returns.
void BoosterEffectOne::SetOne() {
    if (m_itemList.empty()) return;
    auto& inventory = Player::PlayerInventory::Instance();
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        const auto& item = m_itemList[i];
        const int held = inventory.GetNumberById(item.item_id);
        if (held > 0) {
            // An index into m_itemList, not a quantity; OnClick_Apply uses it to find the item.
            m_count = static_cast<int>(i);
            SetText(m_boosterName, item.buff_name);
            SetText(m_itemCount, HelperNumber::ToCurreny(held, false));
            Hero::widgets::SetSprite(m_icon.Get(), IconOf(item.attribute));
            if (auto* button = m_oneButton.Get()) button->SetInteractable(true);
            SetGrey(false);
            return;
        }
        // Nothing held yet: the first item, greyed, until a later one is found.
        SetText(m_boosterName, m_itemList.front().buff_name);
        SetText(m_itemCount, "0");
        Hero::widgets::SetSprite(m_icon.Get(), IconOf(m_itemList.front().attribute));
        // With nothing held, m_count is left unchanged, so the disabled button is what keeps the
        // row from being used.
        if (auto* button = m_oneButton.Get()) button->SetInteractable(false);
        SetGrey(true);
    }
}

void BoosterEffectOne::OnClick_EffectOne() {
    SfxManager::Play(SfxKind::ui_card);
    OnClick_Apply(m_boosterKind);
}

void BoosterEffectOne::OnClick_Apply(int boosterKind) {
    (void)boosterKind;   // the row's own kind: the confirm uses the row's chosen item
    // The index is checked against the present list before it is used, and a request still on its
    // way blocks another.
    if (m_using || m_count < 0 || m_count >= static_cast<int>(m_itemList.size())) return;
    auto* dialog = ConfirmDialog();
    if (!dialog) return;
    engine::Ref<BoosterEffectOne> self(this);
    // A copy, because the list may be rebuilt while the dialog is open and a reference into it
    // would dangle.
    const auto item = m_itemList[static_cast<std::size_t>(m_count)];
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("popup_msg_use_booster"));
    dialog->onOkAfterClosed = [self, item] {
        if (auto* me = self.Get()) me->Request_Inven_UseItem(item);
    };
    dialog->Show(BoxButton::OK);
}

void BoosterEffectOne::Request_Inven_UseItem(const BoosterEffectItem& item) {
    if (m_using) return;
    // The dialog's OK arrives later than the click, so the flag is tested and raised here as well
    // as tested in OnClick_Apply.
    m_using = true;
    if (auto* button = m_oneButton.Get()) button->SetInteractable(false);
    engine::Ref<BoosterEffectOne> self(this);
    std::make_shared<Network::HttpAction_Inven_UseItem>(self, item.item_id, 1)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                SfxManager::Play(SfxKind::result_booster_use);
                auto* empire = Player::PlayerEmpire::Instance();
                // The same info is published again to make subscribers recalculate, among them the
                // effect list. It comes before the test of the row, so they are told even if the
                // row has been destroyed meanwhile.
                if (const auto& info = empire->GetInfo()) empire->RxInfo().SetValueAndForceNotify(info);
                auto* me = self.Get();
                if (!me) return;
                me->m_using = false;
                // Reads the inventory again: if the count for this item is now 0, the row moves on
                // to the next one held or turns grey. It also sets the button, which was disabled
                // for the request.
                me->SetOne();
            },
            [self](Network::HttpStatusCode status) {
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                auto* me = self.Get();
                if (!me) return;
                me->m_using = false;
                // A refusal needs this too, since the button was disabled before sending and
                // SetOne decides whether it comes back.
                me->SetOne();
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_using = false;
            })
        ->RequestAsync();
}

// The callbacks use only the empire singleton and the toast, so they need no test that the row
// still exists. On success the empire info is published again, as after using an item.
void BoosterEffectOne::Request_Empire_AddBuff(int buffType, int ratio, std::int64_t addTime) {
    engine::Ref<BoosterEffectOne> self(this);
    std::make_shared<Network::HttpAction_Empire_AddBuff>(self, buffType, ratio, addTime)
        ->OnCompleted(
            [](const Network::HttpResponse&) {
                auto* empire = Player::PlayerEmpire::Instance();
                if (const auto& info = empire->GetInfo()) empire->RxInfo().SetValueAndForceNotify(info);
            },
            [](Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); })
        ->RequestAsync();
}

// Matches exact durations only: 2, 12 and 168 hours, the last being one week. Another value, such
// as 24, gives an empty name, and TimeGrade then clears the picture.
std::string BoosterEffectOne::TimeGradeSprite(int hours) {
    switch (hours) {
    case 2: return "grade_04_00";
    case 12: return "grade_04_01";
    case 168: return "grade_04_02";
    default: return {};
    }
}

void BoosterEffectOne::TimeGrade(int hours) {
    auto* image = m_timeGrade.Get();
    if (!image) return;
    auto* atlas = ResourceAtlas::Instance();
    const auto name = TimeGradeSprite(hours);
    const auto sprite = atlas && !name.empty() ? atlas->GetCommon(name) : std::nullopt;
    // The pointer refers to the local optional, so it is valid only for the length of this call.
    image->SetSprite(sprite ? &*sprite : nullptr);
}

void BoosterEffectWindow::Awake() {
    SetText(m_title, Term("popup_sub_booster"));
    SetText(m_desc, Term("popup_msg_boosters"));
    Wire(this, m_closeButton, &PlayBackAndClose<BoosterEffectWindow>);
}

void BoosterEffectWindow::Show(Action completed, bool ani) {
    // The rows are filled before the popup is shown, so it does not come up with the counts of the
    // last visit.
    SetInfo();
    BaseWindow::Show(std::move(completed), ani);
}

void BoosterEffectWindow::SetInfo() {
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        // A missing row and a kind without a booster both end up as 0 and are skipped by the one
        // test below.
        const int attribute = one ? BoosterEffectOne::AttributeOf(one->m_boosterKind) : 0;
        if (attribute == 0) continue;
        // SetItem has to come before SetOne, which picks from the list and returns at once when it
        // is empty. CheckTime is called directly so that the time is current without waiting for
        // the timer.
        one->SetItem(attribute);
        one->CheckTime();
        one->SetOne();
    }
}

void SupportEffectWindow::OnClick_Revenge() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* window = m_revengeWindow.Get()) {
        // Costs are worked out at each opening, because the preset they depend on may have changed
        // since the last one.
        window->SetInfo();
        window->Show({}, true);
    }
}

void SupportEffectWindow::OnClick_Close() { PlayBackAndClose(*this); }

// ---- revenge ----

void RevengeEffectOne::Awake() {
    // Each row starts unmarked, whatever state its mark object was laid out in.
    SetSelected(false);
    SetText(m_title, Term(m_effectKind == RevengeEffectKind::Special ? "button_ctsupport_special" : "button_ctsupport_normal"));
    SetText(m_desc, engine::text::Format("{0}, {1}", Term("info_unit_atk"), Term("info_ship_resist")));
    Wire(this, m_oneButton, &RevengeEffectOne::OnClick_EffectOne);
}

// Gold is 100 and mineral 50 per point of upkeep: an upkeep of 30 gives 3000 and 1500. Without a
// preset both show 0, while the diamond figure is 50 in either case.
void RevengeEffectOne::SetInfo(int upkeep, bool hasPreset) {
    SetText(m_gold, std::to_string(hasPreset ? 100 * upkeep : 0));
    SetText(m_mineral, std::to_string(hasPreset ? 50 * upkeep : 0));
    SetText(m_diamond, std::to_string(50));
}

// The active state of the mark object is the selection itself; no separate field has to be kept in
// step with it. A row without that object counts as not selected.
bool RevengeEffectOne::Selected() const { return m_selected && m_selected->activeSelf(); }
void RevengeEffectOne::SetSelected(bool value) {
    if (auto* go = m_selected.Get()) go->SetActive(value);
}

void RevengeEffectOne::OnClick_EffectOne() {
    SfxManager::Play(SfxKind::ui_card);
    auto* window = m_window.Get();
    if (!window) return;
    // Read before the change, because the click toggles: a marked row passes null to empty the
    // list and loses its mark, an unmarked one is added and gains it. AddBuff clears the marks of
    // the other rows but leaves this row's own mark to the line after it.
    const bool was = Selected();
    window->AddBuff(was ? nullptr : this);
    SetSelected(!was);
}

void RevengeEffectWindow::Awake() {
    SetText(m_title, Term("popup_msg_ctsupport"));
    Wire(this, m_closeButton, &PlayBackAndClose<RevengeEffectWindow>);
}

void RevengeEffectWindow::SetInfo() {
    auto* ready = m_readyWindow.Get();
    // Null when the ready window is gone or has no preset; the rows then get an upkeep of 0 and
    // the no-preset form of the costs.
    const auto& preset = ready ? ready->GetMyPresetInfo() : nullptr;
    for (auto& one : m_oneArray)
        if (one) one->SetInfo(preset ? preset->upkeep : 0, preset != nullptr);
}

void RevengeEffectWindow::AddBuff(RevengeEffectOne* one) {
    auto* ready = m_readyWindow.Get();
    if (!ready) return;
    // A reference, so the changes land in the ready window's own list.
    auto& list = ready->ItemIdList();
    // Emptied before anything is added, so the list holds at most one id after this call. A null
    // row means the choice was taken back, and the list simply stays empty.
    list.clear();
    if (!one) return;
    list.push_back(one->m_effectKind == RevengeEffectOne::RevengeEffectKind::Special ? RevengeEffectOne::kSpecialItem : RevengeEffectOne::kNormalItem);
    // Makes the rows exclusive: picking the special one while the normal one is marked removes the
    // normal mark.
    for (auto& other : m_oneArray)
        if (other && other.Get() != one) other->SetSelected(false);
}

// Reads the size from the ready window at each call, and gives 0 when that window is gone.
std::size_t RevengeEffectWindow::ItemIdListCount() const {
    auto* ready = m_readyWindow.Get();
    return ready ? ready->ItemIdList().size() : 0;
}

} // namespace Norvik::War
