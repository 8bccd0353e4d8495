#pragma once
// The hero slot purchase the hero lists offer: the shared slot dialog with the next slot's price, then one
// `Hero_AddSlot` while none is pending, so a second press cannot spend twice. Held by the list that offers it.
#include <functional>
#include <memory>

namespace engine {
class Behaviour;
}

namespace Norvik::Hero {

class HeroSlotPurchase {
public:
    // Shows the slot dialog; its OK (once the dialog has closed) sends the purchase for `owner`.
    // `pending(true)` runs when the call is sent and `pending(false)` when its answer came; `bought` runs
    // after a success, behind its toast. A refusal toasts its status text. Nothing while one is pending.
    void Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought);
    bool IsPending() const { return *m_pending; }

private:
    // Shared with the call's callbacks, which may outlive the list.
    std::shared_ptr<bool> m_pending = std::make_shared<bool>(false);
};

} // namespace Norvik::Hero
