#include "popups/LevelUpUserPanel.h"

#include "popups/PopupWidgets.h"
#include "data/InfoTermTable.h"
#include "player/PlayerSelect.h"
#include "start/GameAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Popups {

using namespace widgets;

LevelUpUserPanel& LevelUpUserPanel::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeFull(scene, "LevelUpUserPanel", &parent);
    auto& background = MakeFull(scene, "Background", &root);
    background.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
    auto& body = MakeFull(scene, "Panel", &root);
    auto& levelUp = MakeRect(scene, "LevelUp", &body, {0, 200, 800, 600});
    auto& caption = MakeLabel(scene, "Caption", &levelUp, {0, 200, 700, 80});
    auto& level = MakeLabel(scene, "Level", &levelUp, {0, 0, 300, 200});
    auto& unlock = MakeRect(scene, "Unlock", &body, {0, -300, 900, 500});
    auto& note = MakeRect(scene, "Note", &unlock, {0, 0, 860, 300});
    auto& message = MakeLabel(scene, "Message", &note, {0, 0, 820, 260});
    auto& done = MakeRect(scene, "BtnDone", &body, {0, 0, 1080, 1920});
    done.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& doneButton = done.AddComponent<engine::Button>();
    auto& close = MakeButton(scene, "BtnClose", &body, {0, -800, 300, 100});
    close.SetLabel(InfoTermTable::GetValue("button_confirm"));

    auto& panel = root.AddComponent<LevelUpUserPanel>();
    panel.m_background = &background;
    panel.m_panel = &body;
    panel.m_levelUpRoot = &levelUp;
    panel.m_unlockRoot = &unlock;
    panel.m_note = &note;
    panel.m_message = &message;
    panel.m_levelText = &level;
    panel.m_caption = &caption;
    panel.m_btnDone = &doneButton;
    panel.m_btnCloseOne = &close.gameObject();
    caption.SetText(InfoTermTable::GetValue("info_user_levelup"));
    engine::Ref<LevelUpUserPanel> self(panel);
    close.Button()->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClicked_Close();
    }).AddTo(panel);
    background.SetActive(false);
    body.SetActive(false);
    return panel;
}

void LevelUpUserPanel::SetLevel(int level) {
    if (m_level == 0) {
        if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserLevel(level);
    }
    m_level = level;
}

bool LevelUpUserPanel::TryLevelUp() {
    if (m_level <= 0 || m_level <= Player::PlayerSelect::Instance().EmpireLevel) return false;
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserLevelUp(m_level);
    return true;
}

void LevelUpUserPanel::Init(bool visible) {
    if (auto* done = m_btnDone.Get()) done->SetInteractable(false);
    if (auto* bg = m_background.Get()) bg->SetActive(visible);
    if (auto* close = m_btnCloseOne.Get()) close->SetActive(false);
    if (auto* unlock = m_unlockRoot.Get()) unlock->transform().SetLocalScale({0, 0, 0});
    if (auto* note = m_note.Get()) note->SetActive(false);
}

void LevelUpUserPanel::Show() {
    if (auto* body = m_panel.Get()) body->SetActive(true);
}

void LevelUpUserPanel::Close(std::function<void()> completed) {
    if (auto* bg = m_background.Get()) bg->SetActive(false);
    if (auto* body = m_panel.Get()) body->SetActive(false);
    if (completed) completed();
}

bool LevelUpUserPanel::IsShow() const { return gameObject().activeSelf(); }

void LevelUpUserPanel::SetMessageList(std::vector<std::string> keys) {
    m_msgList = std::move(keys);
    m_currentMsg.reset();
    m_index = -1;
}

bool LevelUpUserPanel::NextMessage() {
    ++m_index;
    if (m_index >= 0 && m_index < static_cast<int>(m_msgList.size())) {
        m_currentMsg = m_msgList[static_cast<size_t>(m_index)];
        return true;
    }
    m_currentMsg.reset();
    return false;
}

} // namespace Norvik::Popups
