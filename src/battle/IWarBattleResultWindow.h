#pragma once
// The battle result window as the replay driver uses it: prepared, shown with the outcome, and waited on
// until the player has closed it. The war modes' window under the prefab address "WarBattleResultWindow"
// implements it; the battle scene instantiates that prefab when it is registered.
namespace Norvik::War {

class WarBattleScene;

class IWarBattleResultWindow {
public:
    static constexpr const char* kPrefabAddress = "WarBattleResultWindow";

    virtual ~IWarBattleResultWindow() = default;
    // Hides the victory and defeat parts and the reload button.
    virtual void Init() = 0;
    // Stops the start sound and the music and plays the result of the battle type.
    virtual void Show(bool isWin) = 0;
    // True until the player has closed the window.
    virtual bool IsShow() const = 0;
    // The scene whose `NextSceneKind` the window may set (the raid's list reply).
    virtual void SetScene(WarBattleScene* scene) { (void)scene; }
};

} // namespace Norvik::War
