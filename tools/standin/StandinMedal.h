#pragma once
// The medal exchange of the stand-in server (`BuyShopItemByMedal`): each offer costs the empire its price
// in medals and grants what the world file names for that offer, with the reward status it names (5001
// granted, 5002 sent by mail, 5003 refused; a refused reward costs nothing). The medals, items, heroes and
// diamonds live with the fleet state (`StandinFleet`), so later lists answer what a purchase changed; a
// reward sent by mail waits in the empire's mailbox (`StandinMail`) until it is claimed there. It
// computes no game rule: offers, price and rewards come from the sample reply; an empire short of medals is
// refused as not enough.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinMail.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <optional>

namespace standin {

class StandinMedal {
public:
    static constexpr int kNotEnough = StandinFleet::kNotEnough;
    // An offer number the world file does not sell.
    static constexpr int kWrongOffer = 1104;

    StandinMedal(StandinStore& store, StandinFleet& fleet, StandinMail& mail) : m_store(store), m_fleet(fleet), m_mail(mail) {}

    // The payload of a medal-exchange call (null with `status` set on a refusal), none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

private:
    StandinStore& m_store;
    StandinFleet& m_fleet;
    StandinMail& m_mail;
};

} // namespace standin
