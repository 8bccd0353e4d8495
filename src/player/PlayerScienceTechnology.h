#pragma once
// The research tree: one record per node of the research table, each locked, open or done. Built from
// the table with the default nodes done and their follow-ups open, then marked done node by node by the
// server's replies. A process-wide store; `Clear` at log-out rebuilds the default tree.
#include "data/ScienceTables.h"
#include "player/PlayerBaseRxInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace Norvik::Player {

enum class ScienceTechnologyStateKind : int { Lock = 0, Open = 1, Done = 2 };

struct PlayerScienceTechnologyInfo : Model::BaseInfo {
    int empire_id = 0;
    int item_id = 0;     // the node = its table row
    int next_id_1 = 0;
    int next_id_2 = 0;
    ScienceTechnologyKind kind = ScienceTechnologyKind::None;
    ScienceTechnologyStateKind state = ScienceTechnologyStateKind::Lock;
    int bluePrint = 0;
    int image_id = 0;
    int image_tier = 0;

    std::int64_t GetId() const override { return item_id; }
    PlayerScienceTechnologyInfo DeepCopy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(PlayerScienceTechnologyInfo, (),
                      (empire_id, item_id, next_id_1, next_id_2, kind, state, bluePrint, image_id, image_tier))

class PlayerScienceTechnology : public PlayerBaseRxInfo<PlayerScienceTechnology, PlayerScienceTechnologyInfo> {
    friend class SingletonPlayer<PlayerScienceTechnology>;
    PlayerScienceTechnology();

public:
    using Info = PlayerScienceTechnologyInfo;

    std::vector<std::int64_t> DefaultDoneTechIdList;
    std::vector<std::int64_t> FirstTechIdList;

    // Adds the table's nodes, then opens the follow-ups of every done node.
    void Init();
    void Clear() override;
    // The nodes of every tree in kind order, each tree in table order; also sets both id lists.
    std::vector<InfoPtr> CreateInfoList();
    InfoPtr MakeInfo(const engine::json::Value& jv) const;

    bool IsFirstTechId(std::int64_t id) const;
    std::vector<InfoPtr> GetInfoArray(ScienceTechnologyKind kind) const;
    // Per hull class (id / 100) the best done ship node; classes in order of their first done node.
    std::vector<InfoPtr> GetInfoListForShipOwn() const;
    // Marks the node done in place (no notification) and opens its follow-ups.
    void ApplyDone(std::int64_t id);
    bool TryOpenNext(std::int64_t id);
    // Opens a node that is not done yet.
    void SetStateOpen(std::int64_t id);
};

} // namespace Norvik::Player
