#include "lobby/AdvertisementPopupWindow.h"

#include "lobby/ChildrenWith.h"

#include "core/BaseScene.h"
#include "core/GameController.h"
#include "core/SceneKind.h"
#include "data/InfoTermTable.h"
#include "player/PlayerNotice.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "start/FileDownManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Lobby {

using namespace Popups::widgets;
using Player::PlayerAdvertisement;

bool IsLobbyReachableScene(int sceneKind) {
    switch (static_cast<SceneKind>(sceneKind)) {
    case SceneKind::Science:
    case SceneKind::Island:
    case SceneKind::Fleet:
    case SceneKind::FleetPreset:
    case SceneKind::Hero:
    case SceneKind::HeroRecruit:
    case SceneKind::Gremlin:
    case SceneKind::WarSelect:
        return true;
    default:
        return false;
    }
}

bool GoToPromotionTarget(std::int64_t uid, BaseScene* from) {
    const auto [kind, child] = PlayerAdvertisement::Instance().GetGoto(uid);
    if (kind == 0) return false;
    if (!IsLobbyReachableScene(kind)) {
        engine::Log("Advertisement").Warn("promotion {} names scene {}, which the lobby does not open", uid, kind);
        return false;
    }
    Player::PlayerSelect::Instance().Advertisement_GotoChild = child;
    auto* controller = GameController::Instance();
    if (!controller || !from) return false;
    return controller->ChangeSceneAsync(*from, static_cast<SceneKind>(kind));
}

// ---- AdvertisementPopupOne ----

void AdvertisementPopupOne::Start() {
    if (auto* t = m_txtGoTo.Get()) t->SetText(InfoTermTable::GetValue("button_goshop"));
    if (auto* t = m_txtDay.Get()) t->SetText(InfoTermTable::GetValue("info_today_off"));
    engine::Ref<AdvertisementPopupOne> self(this);
    if (auto* b = m_btnClose.Get()) b->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick_Close();
    }).AddTo(*this);
    if (auto* b = m_btnGoTo.Get()) b->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick_GoTo();
    }).AddTo(*this);
    if (auto* t = m_togglDay.Get()) t->onValueChanged.Subscribe([self](bool isOn) {
        if (auto* me = self.Get()) me->OnValueChanged_Day(isOn);
    }).AddTo(*this);
}

AdvertisementPopupWindow* AdvertisementPopupOne::Window() const { return GetComponentInParent<AdvertisementPopupWindow>(); }

void AdvertisementPopupOne::SetData(std::int64_t uid, const std::optional<engine::Sprite>& sprite) {
    m_uid = uid;
    if (auto* image = m_image.Get(); image && sprite) {
        image->SetSprite(*sprite);
        image->SetNativeSize();
    }
}

void AdvertisementPopupOne::Show() { gameObject().SetActive(true); }

void AdvertisementPopupOne::Close() {
    if (m_uid != 0) {
        auto& ads = PlayerAdvertisement::Instance();
        ads.SetOnceSeeAfterLauncher(m_uid);
        ads.Save();
    }
    gameObject().SetActive(false);
}

void AdvertisementPopupOne::Clear() {
    if (auto* image = m_image.Get()) image->SetSprite(nullptr);
}

bool AdvertisementPopupOne::IsActive() const { return gameObject().activeSelf(); }

void AdvertisementPopupOne::OnClick_Close() {
    if (auto* window = Window()) window->SetClose(*this);
}

void AdvertisementPopupOne::OnClick_GoTo() {
    if (auto* window = Window()) window->SetGoTo(*this);
}

void AdvertisementPopupOne::OnValueChanged_Day(bool isOn) {
    auto& ads = PlayerAdvertisement::Instance();
    ads.SetNotSeeingForDay(m_uid, isOn);
    ads.Save();
}

// ---- AdvertisementPopupWindow ----

std::vector<AdvertisementPopupOne*> AdvertisementPopupWindow::GetOneArray(bool includeInactive) const {
    return widgets::ChildrenWith<AdvertisementPopupOne>(m_body.Get(), includeInactive);
}

AdvertisementPopupOne& AdvertisementPopupWindow::CreateOne() {
    engine::Scene& scene = *gameObject().scene();
    // Inside the 1920 x 1080 screen, close button included.
    auto& go = MakeRect(scene, "AdvertisementPopupOne", m_body.Get(), {0, 0, 1200, 800});
    auto& card = go.AddComponent<AdvertisementPopupOne>();
    card.m_image = &go.AddComponent<engine::Image>();
    auto& close = MakeButton(scene, "BtnClose", &go, {560, 360, 80, 80}, UIButtonOne::Kind::Close);
    card.m_btnClose = close.Button();
    auto& goTo = MakeButton(scene, "BtnGoTo", &go, {350, -340, 300, 90});
    card.m_btnGoTo = goTo.Button();
    card.m_txtGoTo = goTo.Label();
    auto& day = MakeRect(scene, "ToggleDay", &go, {-400, -340, 320, 80});
    day.AddComponent<engine::Image>();
    card.m_togglDay = &day.AddComponent<engine::Toggle>();
    card.m_txtDay = &MakeLabel(scene, "TxtDay", &day, {0, 0, 300, 70});
    return card;
}

bool AdvertisementPopupWindow::Init() {
    m_useOneList.clear();
    auto cards = GetOneArray(true);
    size_t used = 0;
    auto& ads = PlayerAdvertisement::Instance();
    for (const auto& info : ads.GetInfoListByCategory(Player::PlayerAdvertisementCategory::Popup)) {
        if (!info || !ads.IsActivable(info->uid) || info->is_public == 0) continue;
        auto sprite = FileDownManager::ReadTextureFileOrNullFromLocal(info->GetPath(), info->GetFileName());
        AdvertisementPopupOne* card = used < cards.size() ? cards[used] : &CreateOne();
        ++used;
        card->SetData(info->uid, sprite);
        // Preparing a card already counts it as seen, so it is not prepared again until the marks reload.
        card->Close();
        m_useOneList.emplace_back(card);
    }
    for (size_t i = used; i < cards.size(); ++i) cards[i]->Close();
    return !m_useOneList.empty();
}

void AdvertisementPopupWindow::Show() {
    m_oneIndex = 0;
    if (!m_useOneList.empty())
        if (auto* first = m_useOneList.front().Get()) first->Show();
    gameObject().SetActive(true);
}

bool AdvertisementPopupWindow::IsActive() const { return gameObject().activeSelf(); }

void AdvertisementPopupWindow::SetClose(AdvertisementPopupOne& card) {
    (void)card;
    ++m_oneIndex;
    if (m_oneIndex >= static_cast<int>(m_useOneList.size())) {
        Close();
        return;
    }
    if (auto* previous = m_useOneList[static_cast<size_t>(m_oneIndex - 1)].Get()) previous->Close();
    if (auto* next = m_useOneList[static_cast<size_t>(m_oneIndex)].Get()) next->Show();
}

void AdvertisementPopupWindow::SetGoTo(AdvertisementPopupOne& card) {
    const std::int64_t uid = card.UID();
    Close();
    GoToPromotionTarget(uid, m_mainScene.Get());
}

void AdvertisementPopupWindow::Close() {
    for (const auto& ref : m_useOneList) {
        if (auto* card = ref.Get()) {
            card->Clear();
            card->Close();
        }
    }
    m_oneIndex = -1;
    gameObject().SetActive(false);
}

AdvertisementPopupWindow& AdvertisementPopupWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeFull(scene, "AdvertisementPopupWindow", &parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& body = MakeFull(scene, "Body", &root);
    auto& window = root.AddComponent<AdvertisementPopupWindow>();
    window.m_body = &body;
    root.SetActive(false);
    return window;
}

} // namespace Norvik::Lobby
