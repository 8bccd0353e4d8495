#pragma once
// The promotional popups the lobby shows on arrival: one card per public popup promotion not yet seen
// since the state was loaded and not hidden for today, shown one after another in store order, each
// with a not-today toggle and an optional jump to a scene. It lives on the lobby scene's object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Norvik {
class BaseScene;
}

namespace Norvik::Lobby {

class AdvertisementPopupWindow;

// Where a promotion may lead: only the scenes the lobby itself opens. Anything else (the login or
// boot scene, a battle) counts as no target.
bool IsLobbyReachableScene(int sceneKind);
// Reads a promotion's jump and, for a reachable scene, hands the sub-target to the opened scene and
// changes to it from `from`. Returns whether a scene change was asked for.
bool GoToPromotionTarget(std::int64_t uid, BaseScene* from);

class AdvertisementPopupOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnGoTo;
    engine::Ref<engine::Text> m_txtGoTo;
    engine::Ref<engine::Toggle> m_togglDay;
    engine::Ref<engine::Text> m_txtDay;
    engine::Ref<engine::Image> m_image;

    std::int64_t UID() const { return m_uid; }
    void SetData(std::int64_t uid, const std::optional<engine::Sprite>& sprite);
    void Show();
    // Marks the promotion seen since the state was loaded, saves the marks and hides the card.
    void Close();
    void Clear();
    bool IsActive() const;
    void OnClick_Close();
    void OnClick_GoTo();
    void OnValueChanged_Day(bool isOn);

protected:
    void Start() override;

private:
    AdvertisementPopupWindow* Window() const;
    std::int64_t m_uid = 0;
};

class AdvertisementPopupWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_body;
    engine::Ref<BaseScene> m_mainScene;

    // Prepares the cards to show; true when there is at least one.
    bool Init();
    void Show();
    void Close();
    bool IsActive() const;
    void SetClose(AdvertisementPopupOne& card);
    void SetGoTo(AdvertisementPopupOne& card);
    std::vector<AdvertisementPopupOne*> GetOneArray(bool includeInactive) const;
    AdvertisementPopupOne& CreateOne();

    int OneIndex() const { return m_oneIndex; }
    const std::vector<engine::Ref<AdvertisementPopupOne>>& UseOneList() const { return m_useOneList; }

    static AdvertisementPopupWindow& Build(engine::Scene& scene, engine::GameObject& parent);

private:
    int m_oneIndex = -1;
    std::vector<engine::Ref<AdvertisementPopupOne>> m_useOneList;
};

} // namespace Norvik::Lobby
