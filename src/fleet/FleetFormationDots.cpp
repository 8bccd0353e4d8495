/*
 * Draws a small formation map: a tinted frame and picture with up to five numbered markers. A
 * formation id yields two x offsets, which are placed on a fixed ladder of heights and mirrored
 * first for the enemy side. SetInfo applies markers, picture and colours in turn, and each of
 * these steps can also be called alone.
 */
#include "fleet/FleetFormationDots.h"

#include "core/HelperColor.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerImageUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <string>

namespace Norvik::Fleet {

namespace {

// The second and third markers' x for the player's side, by formation; every other marker is at -5.
std::pair<float, float> MyOffsets(int formationId) {
    switch (formationId) {
    case 6002: return {-5, 85};
    case 6003: return {-5, -95};
    case 6004: return {82, -5};
    case 6005: return {-95, -5};
    case 6006: return {82, 82};
    case 6007: return {-95, -95};
    case 6008: return {-95, 82};
    case 6009: return {82, -95};
    default: return {-5, -5};
    }
}

// The enemy side mirrors the player's: 82 and 85 become -95, -95 becomes 82.
float Mirror(float x) {
    // The exact float comparisons hold because the inputs are the whole numbers from MyOffsets,
    // passed on unchanged. An offset added there needs a case here, or it stays unmirrored.
    // Mirroring twice doesn't restore 85: it becomes -95, then 82.
    if (x == 82 || x == 85) return -95;
    if (x == -95) return 82;
    return x;
}

// The second and fourth markers share a, the third uses b, and the first and last stay at -5.
// Formation 6004 gives a = 82 and b = -5, which moves markers two and four to the right.
std::array<engine::Vector2, 5> Positions(float a, float b) { return {{{-5, 60}, {a, 15}, {b, -30}, {a, -73}, {-5, -116}}}; }

} // namespace

FleetFormationDots& FleetFormationDots::Build(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect rect, ViewMode mode) {
    using namespace Lobby::widgets;
    auto& go = MakeRect(scene, name, parent, rect);
    auto& dots = go.AddComponent<FleetFormationDots>();
    dots.m_viewMode = mode;
    dots.m_imageFrame = &go.AddComponent<engine::Image>();
    dots.m_imageFormation = &MakeImage(scene, "Formation", &go, {0, 0, rect.width - 20, rect.height - 20});
    // Each marker carries its slot number; the positions come with the formation.
    for (size_t i = 0; i < dots.m_slotNums.size(); ++i) {
        auto& marker = MakeImage(scene, "SlotNum", &go, {0, 0, 34, 34});
        marker.SetColor({0.08f, 0.1f, 0.16f, 0.9f});
        MakeLabel(scene, "Number", &marker.gameObject(), {0, 0, 34, 34}).SetText(std::to_string(i + 1));
        // Hidden until SetPositionSlotNumbers finds a fleet for the slot.
        marker.gameObject().SetActive(false);
        dots.m_slotNums[i] = marker.gameObject().rectTransform();
    }
    return dots;
}

std::array<engine::Vector2, 5> FleetFormationDots::GetMyAnchoredPositions(int formationId) {
    const auto [a, b] = MyOffsets(formationId);
    return Positions(a, b);
}

std::array<engine::Vector2, 5> FleetFormationDots::GetOtherAnchoredPositions(int formationId) {
    const auto [a, b] = MyOffsets(formationId);
    // For formation 6002 the offsets -5 and 85 become -5 and -95, so only the third marker changes
    // sides.
    return Positions(Mirror(a), Mirror(b));
}

void FleetFormationDots::SetInfo(int formationId, const std::vector<std::int64_t>& fleetIds, int empireSide) {
    SetPositionSlotNumbers(formationId, fleetIds);
    SetImage(formationId);
    SetColor(formationId, empireSide);
}

void FleetFormationDots::SetPositionSlotNumbers(int formationId, const std::vector<std::int64_t>& fleetIds) {
    const auto positions = m_viewMode == ViewMode::My ? GetMyAnchoredPositions(formationId) : GetOtherAnchoredPositions(formationId);
    for (size_t i = 0; i < m_slotNums.size(); ++i) {
        auto* marker = m_slotNums[i].Get();
        if (!marker) continue;
        // Ids 7, 0, 9 show markers 1 and 3 and hide the rest: the second id isn't positive, and
        // the list ends before the fourth. Ids after the fifth are ignored.
        const bool shown = i < fleetIds.size() && fleetIds[i] > 0;
        // A hidden marker keeps its old position, which does no harm because it is placed again
        // before it is next shown.
        if (shown) marker->SetAnchoredPosition(positions[i]);
        marker->gameObject().SetActive(shown);
    }
}

void FleetFormationDots::SetImage(int formationId) {
    auto* image = m_imageFormation.Get();
    if (!image) return;
    const auto sprite = Player::PlayerScienceUtil::LoadTechFormationSprite(formationId).first;
    ui::SetSpriteOrHide(image, sprite);
}

std::pair<engine::Color, engine::Color> FleetFormationDots::GetColor(int empireSide) {
    const auto colors = HelperColor::GetFormation(empireSide);
    // Entries 1 and 2 are read without a bounds check, so every side's palette needs at least
    // three colours.
    return {colors[1], colors[2]};
}

void FleetFormationDots::SetColor(int formationId, int empireSide) {
    (void)formationId;
    const auto [frame, formation] = GetColor(empireSide);
    if (auto* image = m_imageFrame.Get()) image->SetColor(frame);
    if (auto* image = m_imageFormation.Get()) image->SetColor(formation);
}

} // namespace Norvik::Fleet
