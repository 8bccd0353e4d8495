#pragma once
// The race war's choice of enemy for a tile: the cards of the tile's enemies, reload and confirm.
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <vector>

namespace Norvik::War {

class WarTargetEnemyOne;

class WarRaceEnemyWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title, m_reloadLabel, m_okLabel;
    std::vector<engine::Ref<WarTargetEnemyOne>> m_enemyArray;
    // The body holds the cards and the button row and shrinks away by its scaler.
    engine::Ref<engine::GameObject> m_bodyRoot, m_buttonRoot;
    engine::Ref<engine::Button> m_reloadButton, m_okButton;
    std::vector<engine::Ref<engine::GameObject>> m_decArray;
    std::function<void()> OnClosed;
    static constexpr float kDecorationDuration = 0.2f, kDecorationInterval = 0.1f;

    // Every card slides out and closes, the reload button is greyed and the window hidden.
    void Init(Action completed = {}) override;
    void SetTileEnemyList(const std::vector<Player::PlayerWarRaceTileEnemy>& list);
    void SetReloadEnabled(bool value);
    void SetOkEnabled(bool value);
    void ShowEnemys(bool isReload, Action completed = {});
    engine::Routine DoShowEnemys(bool isReload);
    // Shrinks the body away, then stands it at full size again without its button row.
    void CloseEnemys(Action completed = {});
    engine::Routine DoCloseEnemys();
    // The cards, last first.
    std::vector<engine::Ref<WarTargetEnemyOne>> ReverseEnemy() const;
    void Close(Action completed = {}, bool ani = true) override;
    // The decorations: all at scale zero; each in turn grows back while turning once about z.
    void Invisible();
    void Visible();

protected:
    void Start() override;

private:
    engine::Routine DoClose(Action completed, bool ani);
    engine::Routine DoShrinkBody();
};

} // namespace Norvik::War
