#pragma once
// The base of every player-state record: each record class answers its own 64-bit id from its key field.
#include <cstdint>

namespace Norvik::Player::Model {

class BaseInfo {
public:
    virtual ~BaseInfo() = default;
    virtual std::int64_t GetId() const = 0;

protected:
    BaseInfo() = default;
    BaseInfo(const BaseInfo&) = default;
    BaseInfo& operator=(const BaseInfo&) = default;
};

} // namespace Norvik::Player::Model
