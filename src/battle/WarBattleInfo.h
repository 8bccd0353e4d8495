#pragma once
// The top bar of the battle scene: both sides' emblems and empire names. The scene fills it when it opens;
// the HUD shows it with the battle-start banner. A scene component that lives with the battle scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Norvik::War {

class WarBattleInfo : public engine::Behaviour {
public:
    // Names come from other players and go on the labels escaped.
    void SetData(int mySide, const std::string& myName, int enemySide, const std::string& enemyName);
    void Show();
    void Close();

    engine::Ref<engine::Image> m_mySideIcon, m_enemySideIcon;
    engine::Ref<engine::Text> m_myNameLabel, m_enemyNameLabel;
};

} // namespace Norvik::War
