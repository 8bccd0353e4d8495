/*
 * Turns a hit, a heal or a message into floating text. The setters pick a gradient and a string
 * and pass both to `Dress`, which writes them to the text mesh. Each frame `Update` lifts the
 * object and `LateUpdate` then turns it to the camera, so the facing is worked out from the
 * position already moved. The shake and the scale pop are calls of their own; the setters start
 * neither.
 */
#include "battle/FxDamagePoint.h"

#include "battle/FxFacing.h"
#include "core/HelperColor.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik::War {

engine::Camera* FxFloatingText::GetCamera() { return FxFacing::FindBattleCamera(m_battleCamera); }

void FxFloatingText::Dress(engine::TextMesh* text, const engine::ColorGradientPreset& gradient, std::string value) {
    if (!text) return;
    text->outlineColor = HelperColor::Make(OUTLINE_COLOR, 1.0f);
    text->colorGradientPreset = gradient;
    text->text = std::move(value);
}

// Shifts from the current position, so repeated calls add up rather than shake around a fixed
// point.
void FxFloatingText::ShakePosition() {
    auto& t = transform();
    auto p = t.position();
    p.x += engine::Random::Range(-1.0f, 1.0f);
    t.SetPosition(p);
}

void FxFloatingText::PlayScale() {
    auto& t = transform();
    auto& seq = engine::NewSequence();
    seq.Append(engine::DOScale(t, 1.5f, 0.1f).SetEase(engine::Ease::OutQuart));
    seq.Append(engine::DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::InQuart));
    seq.SetTarget(&t);
    seq.SetLink(gameObject());
}

void FxFloatingText::Update() { FxFacing::Rise(transform(), m_speeed, engine::Time::deltaTime()); }

void FxFloatingText::LateUpdate() {
    if (auto* camera = GetCamera()) FxFacing::FaceCamera(transform(), camera->transform());
}

std::string FxDamagePoint::PointText(std::int64_t point, bool damage) {
    if (!damage) return "+" + std::to_string(point);
    return point <= 0 ? "MISS!!" : "-" + std::to_string(point);
}

void FxDamagePoint::SetPoint(std::int64_t point, bool damage) {
    // The heal case is tested first, so a heal of 0 keeps the heal gradient with "+0", while a hit
    // of 0 takes the miss gradient. The choice must stay in step with `PointText`.
    const auto& gradient = !damage ? m_graHeal : (point <= 0 ? m_graMiss : m_graDamage);
    Dress(m_point.Get(), gradient, PointText(point, damage));
}

void FxMessage::SetMessage(const std::string& msg, int colorNumber) {
    const auto& gradient = colorNumber == 2 ? m_graDamage : (colorNumber == 1 ? m_graMiss : m_graHeal);
    Dress(m_message.Get(), gradient, msg);
}

} // namespace Norvik::War
