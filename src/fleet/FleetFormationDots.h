#pragma once
// A formation mini-map: a frame with the formation's picture and one marker per occupied fleet position,
// coloured by empire side. `My` draws the player's side, `Other` the mirrored enemy side. It holds nothing
// beyond what it draws; owned by the cell or screen that carries it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Norvik::Fleet {

class FleetFormationDots : public engine::Behaviour {
public:
    enum class ViewMode : int { My = 0, Other = 1 };

    // A mini-map of `rect` under `parent`: its frame, the formation picture and the five position markers.
    static FleetFormationDots& Build(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect rect, ViewMode mode);

    void SetInfo(int formationId, const std::vector<std::int64_t>& fleetIds, int empireSide);
    void SetPositionSlotNumbers(int formationId, const std::vector<std::int64_t>& fleetIds);
    void SetImage(int formationId);
    void SetColor(int formationId, int empireSide);
    // (frame colour, formation colour) of a side.
    static std::pair<engine::Color, engine::Color> GetColor(int empireSide);
    static std::array<engine::Vector2, 5> GetMyAnchoredPositions(int formationId);
    static std::array<engine::Vector2, 5> GetOtherAnchoredPositions(int formationId);

    ViewMode m_viewMode = ViewMode::My;
    engine::Ref<engine::Image> m_imageFrame;
    engine::Ref<engine::Image> m_imageFormation;
    std::array<engine::Ref<engine::RectTransform>, 5> m_slotNums;
};

} // namespace Norvik::Fleet
