#pragma once
// Holder of what every screen shares on the persistent "Game" scene; for now the top status bar. Set
// when the component is made, it lives for the whole run.
#include "core/GameStatus.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Norvik {

class GameCommon : public engine::Behaviour {
public:
    GameCommon() { s_instance = this; }

    // The holder, or null before the "Game" scene is built and after it is gone.
    static GameCommon* Instance() { return s_instance.Get(); }

    // The status bar, or null when the scene data gives none.
    GameStatus* GetGameStatus() const { return m_gameStatus.Get(); }
    void SetGameStatus(GameStatus* gameStatus) { m_gameStatus = gameStatus; }

private:
    static inline engine::Ref<GameCommon> s_instance;
    engine::Ref<GameStatus> m_gameStatus;
};

} // namespace Norvik
