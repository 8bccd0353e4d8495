#include "lobby/AdvertisementBannerWindow.h"

#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/ChildrenWith.h"
#include "core/BaseScene.h"
#include "player/PlayerNotice.h"
#include "popups/PopupWidgets.h"
#include "start/FileDownManager.h"
#include "start/FileManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Norvik::Lobby {

using namespace Popups::widgets;
using Player::PlayerAdvertisement;

// ---- AdvertisementBannerOne ----

void AdvertisementBannerOne::Start() {
    engine::Ref<AdvertisementBannerOne> self(this);
    if (auto* b = m_btnGoTo.Get()) b->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->OnClick_GoTo();
    }).AddTo(*this);
}

void AdvertisementBannerOne::SetData(std::int64_t uid, const std::optional<engine::Sprite>& sprite) {
    m_uid = uid;
    if (auto* image = m_image.Get(); image && sprite) image->SetSprite(*sprite);
}

void AdvertisementBannerOne::Show() { gameObject().SetActive(true); }
void AdvertisementBannerOne::Close() { gameObject().SetActive(false); }
void AdvertisementBannerOne::Clear() {
    if (auto* image = m_image.Get()) image->SetSprite(nullptr);
}
bool AdvertisementBannerOne::IsShow() const { return gameObject().activeSelf(); }

void AdvertisementBannerOne::OnClick_GoTo() {
    if (auto* window = GetComponentInParent<AdvertisementBannerWindow>()) window->SetGoTo(*this);
}

// ---- AdvertisementBannerWindow ----

void AdvertisementBannerWindow::Start() {
    m_init = false;
    if (auto* body = m_body.Get()) body->SetActive(false);
}

void AdvertisementBannerWindow::Update() {
    if (m_init) return;
    if (m_initDelay > 0) {
        m_initDelay -= engine::Time::deltaTime();
        return;
    }
    m_initDelay = kRetrySeconds;
    if (!IsWaiting()) return;
    m_init = true;
    Init();
}

bool AdvertisementBannerWindow::IsWaiting() const {
    const auto banners = PlayerAdvertisement::Instance().GetInfoListByCategory(Player::PlayerAdvertisementCategory::Banner);
    if (banners.empty()) return false;
    for (const auto& info : banners)
        if (info && info->is_public != 0 && !FileManager::ExistsFile(info->GetPath(), info->GetFileName())) return false;
    return true;
}

std::vector<AdvertisementBannerOne*> AdvertisementBannerWindow::GetOneArray(bool includeInactive) const {
    return widgets::ChildrenWith<AdvertisementBannerOne>(m_body.Get(), includeInactive);
}

AdvertisementBannerOne& AdvertisementBannerWindow::CreateOne() {
    engine::Scene& scene = *gameObject().scene();
    auto& go = MakeRect(scene, "AdvertisementBannerOne", m_body.Get(), {0, 0, 400, 160});
    auto& card = go.AddComponent<AdvertisementBannerOne>();
    card.m_image = &go.AddComponent<engine::Image>();
    card.m_btnGoTo = &go.AddComponent<engine::Button>();
    return card;
}

void AdvertisementBannerWindow::Init() {
    m_useOneList.clear();
    auto cards = GetOneArray(true);
    size_t used = 0;
    for (const auto& info : PlayerAdvertisement::Instance().GetInfoListByCategory(Player::PlayerAdvertisementCategory::Banner)) {
        if (!info || info->is_public == 0) continue;
        auto sprite = FileDownManager::ReadTextureFileOrNullFromLocal(info->GetPath(), info->GetFileName());
        AdvertisementBannerOne* card = used < cards.size() ? cards[used] : &CreateOne();
        ++used;
        card->SetData(info->uid, sprite);
        card->m_productId = info->product_id;
        card->Close();
        m_useOneList.emplace_back(card);
    }
    if (m_useOneList.empty()) return;
    if (auto* body = m_body.Get()) body->SetActive(true);
    if (auto* first = m_useOneList.front().Get()) first->Show();
}

void AdvertisementBannerWindow::SetGoTo(AdvertisementBannerOne& card) { GoToPromotionTarget(card.UID(), m_mainScene.Get()); }

void AdvertisementBannerWindow::OnDestroy() {
    for (auto* card : GetOneArray(true)) {
        card->Clear();
        card->Close();
    }
    m_useOneList.clear();
}

AdvertisementBannerWindow& AdvertisementBannerWindow::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "AdvertisementBannerWindow", &parent, {-700, -120, 400, 160});
    auto& body = MakeRect(scene, "Body", &root, {0, 0, 400, 160});
    auto& window = root.AddComponent<AdvertisementBannerWindow>();
    window.m_body = &body;
    return window;
}

} // namespace Norvik::Lobby
