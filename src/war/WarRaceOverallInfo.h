#pragma once
// The race war's overall standing of the two sides, shown on the ranking window.
#include "player/PlayerWarRace.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace Norvik::War {

// The two sides' standing: each side's share as a gauge with a sheen sweeping across it, score and the
// tiles it leads and holds; or, in a truce, a note.
class WarRaceOverallInfoView : public engine::Behaviour {
public:
    struct InWarItem {
        engine::Ref<engine::GameObject> frame, gauge;
        engine::Ref<engine::Image> Symbol;
        engine::Ref<engine::GameObject> shiny;
        engine::Ref<engine::Text> share, score, status;
    };
    engine::Ref<engine::GameObject> m_inWarRoot, m_truceRoot;
    engine::Ref<engine::Text> m_truceNote;
    InWarItem Arvon, Tessal;

    void IsInWar(bool value);
    void IsTruce(bool value);
    void TruceNote(const std::string& text);
};

class WarRaceOverallInfo : public engine::Behaviour {
public:
    engine::Ref<WarRaceOverallInfoView> m_view;
    // Where each side's sheen starts and ends its sweep, in its frame's parent.
    engine::Vector2 m_ourShinyStartPos, m_ourShinyEndPos, m_theirShinyStartPos, m_theirShinyEndPos;

    // Arvon from entry 0 and Tessal from entry 1; nothing with fewer than two entries.
    void SetOverallList(const std::vector<Player::PlayerWarRaceOverall>& list);
    static void SetOverall(WarRaceOverallInfoView::InWarItem& item, const Player::PlayerWarRaceOverall& overall);
    // Takes the sweeps from where the frames stand now and puts both sheens at their starts.
    void ShinyGotoStartPosition();
    void ShinyMoveToEndPosition(float factor);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float m_shinyFactor = 0;
};

} // namespace Norvik::War
