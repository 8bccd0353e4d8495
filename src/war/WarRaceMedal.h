#pragma once
// The race war's medal panel: the medal count and the way into the medal exchange.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>

namespace Norvik::War {

class MedalExchangeWindow;

class WarRaceMedal : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnMedalExchange;
    engine::Ref<engine::Text> m_medalTitle, m_medalNum;
    engine::Ref<MedalExchangeWindow> m_medalExchange;

    void Show(std::function<void()> completed);
    void Close(std::function<void()> completed);
    void UpdateMedal(int medal);
    void OnClick_MedalExchange();

protected:
    void Start() override;

};

} // namespace Norvik::War
