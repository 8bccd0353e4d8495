#pragma once
// A small popup listing up to four items with their counts under a title, closed by its confirm button.
// Its entries are the items a released gremlin returns. Registered under its class name; it ends with the
// screen that opened it.
#include "player/PlayerGremlinItem.h"
#include "ui/BaseWindow.h"
#include "ui/OwnOverloads.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"

#include <array>
#include <string>
#include <vector>

namespace Norvik::Gremlin {

class RewardItemOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Text> m_number;

    int ItemId() const { return m_itemId; }
    int ItemCount() const { return m_itemCount; }
    engine::Button* Button() const { return m_button.Get(); }
    void SetData(int itemId, int itemCount);
    void Show();
    void Close();
    void UpdateView();

private:
    int m_itemId = 0;
    int m_itemCount = 0;
};

class RewardItemWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "RewardItemWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<engine::Text> m_title;
    engine::Ref<UIButtonOne> m_btnOkOne;
    std::array<engine::Ref<RewardItemOne>, 4> m_OneList;

    void SetTitle(const std::string& text);
    void SetItems(const std::vector<Player::PlayerGremlinItem>& items);
    NORVIK_OWN_OVERLOADS_BEGIN
    void Show();
    void Close();
    NORVIK_OWN_OVERLOADS_END
    void UpdateView();
    void Onclick_OkButton() { Close(); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Player::PlayerGremlinItem> m_itemList;
};

} // namespace Norvik::Gremlin
