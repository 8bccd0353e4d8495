#pragma once
// The one stack of back handlers that the hardware back key and the status bar's back button drive.
// Windows, dialogs and scenes push themselves when they open and pop when they close; the top handler
// performs a back action. A persistent manager for the whole run.
#include "core/IBackButtonStack.h"
#include "core/MonoSingleton.h"
#include "core/SceneKind.h"

#include "engine/core/Object.h"
#include "engine/rx/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvik {

class BackButtonStack : public MonoSingleton<BackButtonStack> {
public:
    // One entry. A handler that is also a scene object reads as absent once that object is destroyed.
    class Item {
    public:
        Item() = default;
        Item(IBackButtonStack* handler, bool visibleNavi, bool visibleNaviPre);
        IBackButtonStack* ibackButton() const;
        bool visibleNavi = true;
        bool visibleNaviPre = true;  // the bar's navigation visibility when pushed; recorded only

    private:
        IBackButtonStack* m_handler = nullptr;
        std::shared_ptr<engine::LifeToken> m_life;  // null for handlers that are no scene object
    };

    static constexpr float kWaitingSec = 0.3f;

    // Raised with the entry count after every push, pop and clear.
    engine::Event<int> EvtChangedCount;

    void Push(IBackButtonStack* ibackButton, bool visibleNaviCur);
    // Removes the lowest entry of that handler; false when it is not registered.
    bool Pop(IBackButtonStack* ibackButton);
    void Clear();
    int Count() const { return static_cast<int>(m_stacks.size()); }
    bool IsEmpty() const { return m_stacks.empty(); }
    const Item* Peek() const { return m_stacks.empty() ? nullptr : &m_stacks.back(); }

    // May a back action run now: not during a scene change or load, a panel animation, another back
    // action, with the back key off, during a tutorial or while the battle scene is loaded.
    bool CanPlay() const;
    // Runs the top handler's back action, at most once per 0.3 s and once per pop.
    void Play();
    // On the lobby, the open window closes before the scene is left.
    void CloseAllAtMainScene(SceneKind sceneKind);

    // Park the stack aside while a scene is loaded over it, and bring it back.
    void ToRestore();
    void FromRestore();

    bool IsPlaying() const { return m_activeItem.has_value(); }
    float WaitingSec() const { return m_waitingSec; }

protected:
    void Update() override;

private:
    std::vector<Item> m_stacks;  // top last
    std::optional<Item> m_activeItem;
    float m_waitingSec = 0;
    std::vector<Item> m_restores;
};

} // namespace Norvik
