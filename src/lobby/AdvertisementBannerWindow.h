#pragma once
// The lobby's promotional banner: once every public banner picture is on the device it builds one card
// per public banner promotion and shows the first; a tap jumps to the promotion's scene. It tests the
// pictures once a second until it is built, then stays as built until the lobby closes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvik {
class BaseScene;
}

namespace Norvik::Lobby {

class AdvertisementBannerOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnGoTo;
    engine::Ref<engine::Image> m_image;
    std::int64_t m_productId = 0;

    std::int64_t UID() const { return m_uid; }
    void SetData(std::int64_t uid, const std::optional<engine::Sprite>& sprite);
    void Show();
    void Close();
    void Clear();
    bool IsShow() const;
    void OnClick_GoTo();

protected:
    void Start() override;

private:
    std::int64_t m_uid = 0;
};

class AdvertisementBannerWindow : public engine::Behaviour {
public:
    static constexpr float kRetrySeconds = 1.0f;

    engine::Ref<engine::GameObject> m_body;
    engine::Ref<BaseScene> m_mainScene;
    float m_initDelay = 0.5f;

    // Whether the banners can be built: at least one banner promotion and every public one's picture
    // on the device.
    bool IsWaiting() const;
    void Init();
    void SetGoTo(AdvertisementBannerOne& card);
    std::vector<AdvertisementBannerOne*> GetOneArray(bool includeInactive) const;
    AdvertisementBannerOne& CreateOne();
    bool IsBuilt() const { return m_init; }

    static AdvertisementBannerWindow& Build(engine::Scene& scene, engine::GameObject& parent);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_init = false;
    std::vector<engine::Ref<AdvertisementBannerOne>> m_useOneList;
};

} // namespace Norvik::Lobby
