#pragma once
// The fourteen alert-badge stores, one per family of badges (fleets, friends, gremlins, gremlin parts,
// pendants, the hero gallery, heroes, free recruits, inventory, islands, mail, missions, notices and
// titles). Each is a process-wide store living for the whole run, saved per empire under its own suffix;
// reply appliers, the countdown timer and screens switch their badges on and off.
#include "player/PlayerAlertBase.h"

#include "player/PlayerMissionInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

class PlayerAlertFleetOwn final : public PlayerAlertBaseId<PlayerAlertFleetOwn> {
    friend class Singleton<PlayerAlertFleetOwn>;
    PlayerAlertFleetOwn() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "fleet_own"; }
    std::vector<std::int64_t> GetIds() override;
    // New fleets are badged by the activation reply, never by a refresh.
    void Refresh() override {}
    // A disbanded or looked-at fleet loses its badge item altogether.
    void SetOff(std::int64_t id) override;
};

class PlayerAlertFriend final : public PlayerAlertBaseId<PlayerAlertFriend> {
    friend class Singleton<PlayerAlertFriend>;
    PlayerAlertFriend() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "friend"; }
    // The badges follow the friend lists through `RefreshOwn` and `RefreshReceive` only.
    std::vector<std::int64_t> GetIds() override;
    void SetOff(PlayerAlertItemKind kind) override;
    // Nothing switches own-friend badges on; the friend window still redraws.
    void RefreshOwn();
    // Every pending received request is badged again, also one the player switched off before.
    void RefreshReceive();
};

class PlayerAlertGremlinOwn final : public PlayerAlertBaseId<PlayerAlertGremlinOwn> {
    friend class Singleton<PlayerAlertGremlinOwn>;
    PlayerAlertGremlinOwn() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "gremlin_own"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    std::vector<std::int64_t> GetIds() override;
    // Every gremlin in the incubator gets its done-incubating badge.
    void Refresh() override;
    // Both remove the first matching item.
    void SetOff(std::int64_t id) override;
    void SetOff(std::int64_t id, PlayerAlertItemKind kind) override;
};

class PlayerAlertGremlinPart final : public PlayerAlertBaseId<PlayerAlertGremlinPart> {
    friend class Singleton<PlayerAlertGremlinPart>;
    PlayerAlertGremlinPart() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "gremlin_part"; }
    std::vector<std::int64_t> GetIds() override;
    // Owned parts (count above 0) without an item are badged; a part once badged never is again.
    void Refresh() override;
    void RemoveIfNotExistIds() override {}
    void SetOff(std::int64_t id) override;
};

class PlayerAlertGremlinPendant final : public PlayerAlertBaseId<PlayerAlertGremlinPendant> {
    friend class Singleton<PlayerAlertGremlinPendant>;
    PlayerAlertGremlinPendant() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "gremlin_pendant"; }
    std::vector<std::int64_t> GetIds() override;
    void SetOff(std::int64_t id) override;
};

class PlayerAlertHeroCollection final : public PlayerAlertBaseId<PlayerAlertHeroCollection> {
    friend class Singleton<PlayerAlertHeroCollection>;
    PlayerAlertHeroCollection() = default;

public:
    std::string KeySuffix() const override { return "hero_collection"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    std::vector<std::int64_t> GetIds() override;
    // Unlocked entries are badged unless the player has switched theirs off.
    void Refresh() override;
    void RemoveIfNotExistIds() override {}
};

class PlayerAlertHeroOwn final : public PlayerAlertBaseId<PlayerAlertHeroOwn> {
    friend class Singleton<PlayerAlertHeroOwn>;
    PlayerAlertHeroOwn() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "hero_own"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    std::vector<std::int64_t> GetIds() override;
    // New heroes are badged when they join, never by a refresh.
    void Refresh() override {}
    void SetOff(std::int64_t id) override;
};

class PlayerAlertHeroTicket final : public PlayerAlertBaseId<PlayerAlertHeroTicket> {
    friend class Singleton<PlayerAlertHeroTicket>;
    PlayerAlertHeroTicket();

public:
    using PlayerAlertBaseId::SetOff;
    // The badge ids of the free normal and free advanced recruit.
    static constexpr std::int64_t kNormalTicket = 506;
    static constexpr std::int64_t kAdvanceTicket = 507;

    std::string KeySuffix() const override { return "hero_ticket"; }
    // The two badges follow the free-recruit record through `Refresh` only.
    std::vector<std::int64_t> GetIds() override;
    // A free recruit left lights its badge; none left switches it off.
    void Refresh() override;
    void SetOff(std::int64_t id) override;

    static std::string GetMessage_GetNormalTicket();
    static std::string GetMessage_GetAdvanceTicket();
};

class PlayerAlertInventory final : public PlayerAlertBaseCategory<PlayerAlertInventory> {
    friend class Singleton<PlayerAlertInventory>;
    PlayerAlertInventory() = default;

public:
    using PlayerAlertBaseCategory::SetOff;
    std::string KeySuffix() const override { return "inventory"; }
    // Owned items (count above 0) of the inventory window without an item are badged under their type,
    // silently; an item once badged never is again.
    void Refresh() override;
    void RemoveIfNotExistIds() override {}
    void SetOff(std::int64_t id) override;

    // (normal, book): the main tabs of the inventory window.
    std::pair<bool, bool> IsOnMain() const;
    // The normal tab's sub-tabs: types 4, 5, 11 and 6, in that order.
    std::array<bool, 4> IsOnSubNormal() const;
    // The book tab's sub-tabs by item id range: 11..97, 211..297, 3111..3341; the fourth is always off.
    std::array<bool, 4> IsOnSubBook() const;
};

class PlayerAlertIsland final : public PlayerAlertBaseId<PlayerAlertIsland> {
    friend class Singleton<PlayerAlertIsland>;
    PlayerAlertIsland() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "island"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    // The owned and exploring islands.
    std::vector<std::int64_t> GetIds() override;
    // Islands without an item: owned ones are badged new, explored ones done.
    void Refresh() override;
    void SetOff(std::int64_t id, PlayerAlertItemKind kind) override;
};

class PlayerAlertMail final : public PlayerAlertBaseId<PlayerAlertMail> {
    friend class Singleton<PlayerAlertMail>;
    PlayerAlertMail() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "mail"; }
    std::vector<std::int64_t> GetIds() override;
    // Mails without an item are badged by their kind: purchase and subscription attendance, or ordinary.
    void Refresh() override;
    PlayerAlertItem* SetOn(std::int64_t id, PlayerAlertItemKind kind, bool isToast) override;
    // Taken mails lose their items.
    void SetOff(std::int64_t id) override;
    void SetOff(PlayerAlertItemKind kind) override;
};

class PlayerAlertMission final : public PlayerAlertBaseCategory<PlayerAlertMission> {
    friend class Singleton<PlayerAlertMission>;
    PlayerAlertMission() = default;

public:
    std::string KeySuffix() const override { return "mission"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    // Drops main-mission items whose mission is no longer shown; the other lists keep theirs.
    void RemoveIfNotExistIds() override;

    // Completed missions get a toasting badge; running or rewarded ones lose theirs.
    void RefreshDay();
    void RefreshWeekly();
    void RefreshMain();
    void RefreshCommander();
    // The mission window's tabs: Day, Weekly, Main, Commander.
    std::array<bool, 4> IsOnTapCategory() const;

private:
    void ApplyOnOffAtList(const std::vector<std::shared_ptr<PlayerMissionInfo>>& infos);
};

class PlayerAlertNotice final : public PlayerAlertBaseId<PlayerAlertNotice> {
    friend class Singleton<PlayerAlertNotice>;
    PlayerAlertNotice() = default;

public:
    using PlayerAlertBaseId::SetOff;
    std::string KeySuffix() const override { return "notice"; }
    std::vector<std::int64_t> GetIds() override;
    void Refresh() override;
    void SetOff(std::int64_t id) override;
};

class PlayerAlertTitle final : public PlayerAlertBaseCategory<PlayerAlertTitle> {
    friend class Singleton<PlayerAlertTitle>;
    PlayerAlertTitle() = default;

public:
    std::string KeySuffix() const override { return "title"; }
    std::string MakeMessage(const PlayerAlertItem& item) override;
    // Titles are badged as replies report them complete; a refresh only redraws.
    void Refresh() override { EvtStateChangedInvoke(); }
    void RemoveIfNotExistIds() override {}
    PlayerAlertItem* SetOn(std::int64_t id, int category, PlayerAlertItemKind kind, bool isToast) override;
    void SetOffCategory(int category, PlayerAlertItemKind kind) override;
};

class PlayerAlertUtil {
public:
    // Loads every store from the signed-in empire's keys, in the order the intro uses.
    static void LoadAll();
    // Refreshes and saves the inventory, pendant and gremlin-part stores, after rewards were handed out.
    static void RefreshAndSaveRewardStores();
};

} // namespace Norvik::Player
