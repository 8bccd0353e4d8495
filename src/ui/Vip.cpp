/*
 * Fills the badge once, in Start, from the player's VIP grade and the layout settings. The caption
 * and gauge are set up first; then grade 0 hides the whole object, and for other grades the image
 * is sized and the number written. A grade that changes later is not picked up here.
 */
#include "ui/Vip.h"

#include "core/HelperColor.h"
#include "player/PlayerEmpire.h"
#include "ui/UIOutline.h"

#include "engine/core/Transform.h"

#include <string>

namespace Norvik {

Vip::Vip(const Parts& parts, Settings settings)
    : m_TextVipLevel(parts.textVipLevel), m_TextVipSometing(parts.textVipSometing), m_TextGaugeExp(parts.textGaugeExp),
      m_ImageVip(parts.imageVip), m_ImageGauge(parts.imageGauge), m_s(settings) {}

void Vip::Start() {
    int grade = 0;
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) grade = empire->GetInfo()->vip;

    if (auto* text = m_TextVipSometing.Get()) {
        text->gameObject().SetActive(m_s.onText);
        if (auto* outline = text->GetComponent<UIOutline>()) outline->SetEnabled(m_s.textYellowOutLine);
        text->SetColor(m_s.textYellowOutLine ? HelperColor::Make(247, 227, 102, 255) : HelperColor::Make(31, 31, 31, 255));
    }

    if (auto* gauge = m_ImageGauge.Get()) {
        auto* parent = gauge->transform().parent();
        auto* gaugeRect = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
        if (gaugeRect) {
            gaugeRect->gameObject().SetActive(m_s.onGauge);
            // The right-hand placement wins and applies even when the gauge is off. With both
            // settings off the rect keeps its place from the layout.
            if (m_s.gaugePositionRight) {
                gaugeRect->anchorMin = gaugeRect->anchorMax = {1, 0.5f};
                // Both anchors sit at one point, so sizeDelta.x is the rect's real width.
                gaugeRect->sizeDelta.x = 180;
                gaugeRect->SetLocalPosition({100, 0, 0});
            } else if (m_s.onGauge) {
                gaugeRect->anchorMin = gaugeRect->anchorMax = {0.5f, 0};
                gaugeRect->SetLocalPosition({0, -110, 0});
            }
        }
    }

    if (grade == 0) {
        gameObject().SetActive(false);
        return;
    }
    // At 50 percent a sprite 200 wide gives 200 * 0.5 = 100.
    const int percent = m_s.vipSizePercent == 0 ? 100 : m_s.vipSizePercent;
    if (auto* image = m_ImageVip.Get(); image && image->sprite())
        image->rectTransform().sizeDelta = image->sprite()->size * (static_cast<float>(percent) / 100.0f);
    if (auto* level = m_TextVipLevel.Get()) level->SetText(std::to_string(grade));
}

} // namespace Norvik
