#pragma once
// The fleet slot purchase both fleet lists offer from their counters: the shared slot dialog with the next
// slot's price, then one `Fleet_AddSlot` while none is pending (a second press cannot spend twice).
#include <functional>
#include <memory>

namespace engine {
class Behaviour;
}

namespace Norvik::Fleet {

class FleetSlotPurchase {
public:
    // Shows the slot dialog; its OK sends the purchase for `owner`. `pending(true)` runs when the call is
    // sent and `pending(false)` when its answer came (the caller greys its counter meanwhile); `bought`
    // runs after a success, behind its toast. A refusal toasts its status text.
    void Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought);
    bool IsPending() const { return *m_pending; }

private:
    // Shared with the call's callbacks, which may outlive the window.
    std::shared_ptr<bool> m_pending = std::make_shared<bool>(false);
};

} // namespace Norvik::Fleet
