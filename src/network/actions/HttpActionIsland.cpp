/*
 * Sends the island calls, from exploration and development to sale, resource collection, building
 * upgrades and cost quotations, and applies their replies. A constructor fills DataParams with the
 * method and its parameters; the apply step later copies what the reply holds into the island,
 * empire and hero stores and leaves the result for the screen in the response's extra. Handlers
 * that report a reward capture the stored empire level before patching the empire, because the
 * patch may overwrite it. The tutorial forms inherit the normal call's reply handling and replace
 * only the method name, adding a tutorial id when that tutorial is active.
 */
#include "network/actions/HttpActionIsland.h"

#include "network/actions/HttpActionLinks.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "tutorial/ITutorialManager.h"

#include <string_view>

namespace Norvik::Network {

using Player::PlayerEmpireInfo;
using Player::PlayerHero;
using Player::PlayerIsland;
using Player::PlayerIslandStatus;
using Reply::EmpireField;

namespace {

// Tutorial ids. Each is sent only while TutorialIsActiveId accepts it; the two tutorial forms send
// theirs as TutorialID, the building upgrade as Tutorial.
constexpr std::int64_t kTutorialExploreStart = 1211;
constexpr std::int64_t kTutorialDevelopComplete = 1212;
constexpr std::int64_t kTutorialBuildingUpgrade = 1002;

// The (uid, status) of each object entry of the reply's "island" list; entries without a status give an
// empty one, which the callers treat as "no status sent".
template <class F> void ForEachIslandEntry(const engine::json::Value& reply, F&& f) {
    const auto* list = Reply::Member(reply, "island");
    const auto* array = list ? list->if_array() : nullptr;
    // A missing list and one that is not an array are treated alike: the callback is not called.
    if (!array) return;
    for (const auto& entry : *array) {
        if (!entry.is_object()) continue;
        std::int64_t uid = 0;
        // Without a uid there is no island to match, so the entry is skipped and the rest of the
        // list goes on.
        if (!Reply::CopyInt64(entry, "uid", uid)) continue;
        const auto* status = Reply::Member(entry, "status");
        // A status that is not a string also ends up as the empty text. The callback gets its own
        // string copy.
        auto text = status ? engine::json::AsString(*status) : std::nullopt;
        f(uid, text ? std::string(*text) : std::string());
    }
}

// Copies a sent status into the stored island and publishes it; unknown islands are ignored.
void CopyStatus(std::int64_t uid, const std::string& status, bool forceNotify) {
    // The empty text means that no status was sent, so the stored one must not be overwritten with
    // it.
    if (status.empty()) return;
    auto& store = PlayerIsland::Instance();
    auto info = store.GetInfoOrNull(uid);
    if (!info) return;
    info->status = status;
    store.UpdateInfo(info, forceNotify);
}

// Adds or updates every island of the reply's list.
void UpsertIslands(const engine::json::Value& reply, bool forceNotify) {
    const auto* list = Reply::Member(reply, "island");
    if (!list) return;
    auto& store = PlayerIsland::Instance();
    // The flag is passed through for each island; islands not yet in the store are created by the
    // same call.
    for (auto& info : store.MakeInfoList(*list)) store.UpdateInfoIfNotExitThenCreate(info, forceNotify);
}

// The reward's empire part, mapped from the reply's "empire"; the second value is its "level" (0 without).
int ReadRewardEmpire(const engine::json::Value& reply, IslandReward& reward) {
    // Fills the reward only and leaves the empire store alone; callers patch that separately. The
    // level is returned on its own so that each caller can decide how to report it.
    reward.empire = Reply::MapMember<IslandReward::Empire>(reply, "empire");
    int level = 0;
    if (const auto* empire = Reply::Member(reply, "empire")) Reply::CopyInt(*empire, "level", level);
    return level;
}

// Removing an island also ends its badges.
void RemoveIsland(std::int64_t islandId) {
    PlayerIsland::Instance().RemoveInfoById(islandId);
    Links::IslandGone(islandId);
}

// Shared by giving up a development and by selling. Neither level nor exp is in the list, so these
// two calls leave the stored ones unpatched; the reply's level goes to the extra alone. The list
// has static lifetime, and so has the array behind it, which makes it fit to be passed along by
// any later call.
const std::initializer_list<EmpireField> kSaleFields = {
    {"gold", &PlayerEmpireInfo::gold},         {"mineral", &PlayerEmpireInfo::mineral},
    {"element1", &PlayerEmpireInfo::element1}, {"element2", &PlayerEmpireInfo::element2},
    {"element3", &PlayerEmpireInfo::element3}, {"num_planet", &PlayerEmpireInfo::num_planet},
};

} // namespace

// The kind is sent as its number and also kept, since the reply handler treats paid explorations
// differently from normal ones.
HttpAction_Island_ExploreStart::HttpAction_Island_ExploreStart(engine::Ref<engine::Behaviour> owner, IslandExploreKind exploreKind)
    : HttpAction(std::move(owner)), m_exploreKind(exploreKind) {
    SetListMutation(DataParams, "Island_StartExploration", "eExploreType", static_cast<int32_t>(exploreKind));
}

void HttpAction_Island_ExploreStart::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    if (const auto* list = Reply::Member(*reply, "island")) {
        auto& store = PlayerIsland::Instance();
        for (auto& info : store.MakeInfoList(*list)) {
            // The uid and the status are read first because the next call moves the pointer into
            // the store; afterwards info can no longer be used. The badge is raised last, when the
            // island is already stored.
            const std::int64_t uid = info->uid;
            const bool found = info->status == PlayerIslandStatus::Find;
            store.UpdateInfoIfNotExitThenCreate(std::move(info), false);
            // Paid explorations find at once; the player is pointed at the new island.
            if (m_exploreKind != IslandExploreKind::NORMAL && found) Links::IslandArrived(uid);
        }
    }
    // The check for the member keeps a reply without credit from patching the empire at all.
    if (const auto* empire = Reply::Member(*reply, "empire"); empire && Reply::Member(*empire, "credit"))
        Reply::PatchEmpire(*empire, {{"credit", &PlayerEmpireInfo::credit}});
}

HttpAction_Tutorial_Island_ExploreStart::HttpAction_Tutorial_Island_ExploreStart(engine::Ref<engine::Behaviour> owner,
                                                                                 IslandExploreKind exploreKind)
    : HttpAction_Island_ExploreStart(std::move(owner), exploreKind) {
    // The base constructor has already set up the normal call with its exploration type. Setting
    // the method again replaces the name and keeps that parameter, so this has to run after the
    // base.
    DataParams.SetMethod("Tutorial_Island_StartExploration");
    if (TutorialIsActiveId(kTutorialExploreStart)) DataParams.AddParam("TutorialID", kTutorialExploreStart);
}

HttpAction_Island_ExploreEnd::HttpAction_Island_ExploreEnd(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {
    // Set while the request is being built, so the mark does not depend on the reply. The call
    // takes no parameters; the account's running exploration is left to the server.
    s_IsDirtyMultiQuery = true;
    DataParams.SetMethodType("mutation").SetMethod("Island_EndExploration");
}

namespace {
// The exploration end and the choice: a gone island leaves the store; a found one gets its badge.
void ApplyExploreEntries(const engine::json::Value& reply) {
    // The removal is tested first and needs no lookup. Other entries go through CopyStatus without
    // a forced notification, unlike the development calls, which force it.
    ForEachIslandEntry(reply, [](std::int64_t uid, const std::string& status) {
        if (status == PlayerIslandStatus::Destory) {
            PlayerIsland::Instance().RemoveInfoById(uid);
            return;
        }
        // CopyStatus would ignore an unknown island by itself, but the badge below would still be
        // raised for it. This check prevents that.
        if (status.empty() || !PlayerIsland::Instance().ExistsInfoById(uid)) return;
        CopyStatus(uid, status, false);
        if (status == PlayerIslandStatus::Find) Links::IslandArrived(uid);
    });
}
} // namespace

void HttpAction_Island_ExploreEnd::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    ApplyExploreEntries(*reply);
}

HttpAction_Island_FoundChoice::HttpAction_Island_FoundChoice(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Island_ChoiceFind", "ChoiceIslandID", islandId);
}

void HttpAction_Island_FoundChoice::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    // No early return here, so the pruning below also runs without a reply. It comes after the
    // entries, when islands they reported as gone have already left the store.
    if (reply) ApplyExploreEntries(*reply);
    // The islands not chosen are gone, with or without a list in the reply.
    Links::IslandPrune();
}

HttpAction_Island_DevelopStart::HttpAction_Island_DevelopStart(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Island_StartDevelopment", "IslandID", islandId);
}

void HttpAction_Island_DevelopStart::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // Only the status is taken from each entry, and the notification is forced. Islands not in the
    // store are not created here, in contrast to the progress call.
    ForEachIslandEntry(*reply, [](std::int64_t uid, const std::string& status) { CopyStatus(uid, status, true); });
}

HttpAction_Island_DevelopUp::HttpAction_Island_DevelopUp(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Island_ProgressDevelopment", "IslandID", islandId);
}

void HttpAction_Island_DevelopUp::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    UpsertIslands(*reply, true);
    // Must be built before the patch below, which writes the reply's level into the store. With a
    // stored level of 4 and a reply of 5, the reward is built with 4, extra.level becomes 5, and
    // only then does the store move to 5.
    Extra extra{IslandReward(Reply::EmpireLevel()), 0};
    if (const auto* empire = Reply::Member(*reply, "empire")) {
        extra.level = ReadRewardEmpire(*reply, extra.reward);
        Reply::PatchEmpire(*empire, {{"a_point", &PlayerEmpireInfo::a_point},
                                     {"gold", &PlayerEmpireInfo::gold},
                                     {"mineral", &PlayerEmpireInfo::mineral},
                                     {"element1", &PlayerEmpireInfo::element1},
                                     {"element2", &PlayerEmpireInfo::element2},
                                     {"element3", &PlayerEmpireInfo::element3},
                                     {"max_planet", &PlayerEmpireInfo::max_planet},
                                     {"level", &PlayerEmpireInfo::level},
                                     {"exp", &PlayerEmpireInfo::exp},
                                     {"max_ap", &PlayerEmpireInfo::max_ap},
                                     {"credit", &PlayerEmpireInfo::credit}});
    }
    // Set for every reply that passed the check, even one without an empire part; the level is
    // then 0.
    Response()->extra = extra;
}

HttpAction_Tutorial_Island_Develop::HttpAction_Tutorial_Island_Develop(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction_Island_DevelopUp(std::move(owner), islandId) {
    // Replaces the method set by the base constructor and keeps its IslandID parameter.
    DataParams.SetMethod("Tutorial_IslandDevelopComplete");
    if (TutorialIsActiveId(kTutorialDevelopComplete)) DataParams.AddParam("TutorialID", kTutorialDevelopComplete);
}

// The id is kept because the island is removed by the id that was sent, not by one read from the
// reply.
HttpAction_Island_DevelopeGiveUp::HttpAction_Island_DevelopeGiveUp(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)), m_islandId(islandId) {
    SetListMutation(DataParams, "Island_GiveupDevelopment", "IslandID", islandId);
}

void HttpAction_Island_DevelopeGiveUp::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // Comes before the reply is read and does not depend on what it holds.
    RemoveIsland(m_islandId);
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // The abandoned island has already left the store, and CopyStatus ignores unknown ids, so this
    // can only reach other islands.
    ForEachIslandEntry(*reply, [](std::int64_t uid, const std::string& status) { CopyStatus(uid, status, true); });
    // Serves two purposes: the reward is built with it, and the reply's level is compared against
    // it below.
    const int levelBefore = Reply::EmpireLevel();
    Extra extra{IslandReward(levelBefore), 0};
    if (const auto* empire = Reply::Member(*reply, "empire")) {
        // With 6 before, a reply of 7 gives 7, while a reply of 6 or one without a level gives 0.
        const int level = ReadRewardEmpire(*reply, extra.reward);
        Reply::PatchEmpire(*empire, kSaleFields);
        // Only a level that rose opens the level-up panel.
        extra.level = level > levelBefore ? level : 0;
    }
    Response()->extra = extra;
}

HttpAction_Island_Sell::HttpAction_Island_Sell(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)), m_islandId(islandId) {
    SetListMutation(DataParams, "Island_Sell", "IslandID", islandId);
}

void HttpAction_Island_Sell::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    RemoveIsland(m_islandId);
    // Heroes assigned to the sold island are dismissed from it, so that none stays tied to an
    // island that is gone. Like the removal, this goes by the sent id.
    PlayerHero::Instance().DismissByAssignId(Player::PlayerHeroStatus::Island, m_islandId);
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    ForEachIslandEntry(*reply, [](std::int64_t uid, const std::string& status) { CopyStatus(uid, status, true); });
    Extra extra{IslandReward(Reply::EmpireLevel()), 0};
    if (const auto* empire = Reply::Member(*reply, "empire")) {
        // The reply's level is passed on as it came, without the comparison that giving up a
        // development makes.
        extra.level = ReadRewardEmpire(*reply, extra.reward);
        Reply::PatchEmpire(*empire, kSaleFields);
    }
    Response()->extra = extra;
}

HttpAction_Island_TakeResourceAll::HttpAction_Island_TakeResourceAll(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Island_TakeResourceAll", "IslandID", islandId);
}

void HttpAction_Island_TakeResourceAll::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // This handler writes to no store: resources, empire values and hero are mapped into the extra
    // for the screen and go no further. A part missing from the reply leaves its field empty.
    Extra extra{IslandReward(Reply::EmpireLevel()), 0};
    extra.reward.resources = Reply::MapMember<IslandReward::Resources>(*reply, "resources");
    extra.level = ReadRewardEmpire(*reply, extra.reward);
    extra.reward.hero = Reply::MapMember<IslandReward::Hero>(*reply, "hero");
    Response()->extra = extra;
}

HttpAction_Island_Building_Upgrade::HttpAction_Island_Building_Upgrade(engine::Ref<engine::Behaviour> owner, std::int64_t islandId,
                                                                       Player::BuildingKind building)
    : HttpAction(std::move(owner)), m_islandId(islandId), m_building(building) {
    SetListMutation(DataParams, "Island_UpgradeBuilding", "IslandID", islandId, "eBuildingType", static_cast<int32_t>(building));
    // This call has no separate tutorial form; the same method is sent, with the id added while
    // the tutorial is active.
    if (TutorialIsActiveId(kTutorialBuildingUpgrade)) DataParams.AddParam("Tutorial", kTutorialBuildingUpgrade);
}

void HttpAction_Island_Building_Upgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // Takes the stored level before the patch below can replace it. The empty second value is the
    // next cost, filled in at the end if the reply has one.
    Extra extra{IslandReward(Reply::EmpireLevel()), std::nullopt, 0};
    if (const auto* empire = Reply::Member(*reply, "empire")) {
        extra.level = ReadRewardEmpire(*reply, extra.islandReward);
        // The three elements that the development call also patches are not taken here.
        Reply::PatchEmpire(*empire, {{"a_point", &PlayerEmpireInfo::a_point},
                                     {"gold", &PlayerEmpireInfo::gold},
                                     {"mineral", &PlayerEmpireInfo::mineral},
                                     {"max_planet", &PlayerEmpireInfo::max_planet},
                                     {"level", &PlayerEmpireInfo::level},
                                     {"exp", &PlayerEmpireInfo::exp},
                                     {"max_ap", &PlayerEmpireInfo::max_ap},
                                     {"credit", &PlayerEmpireInfo::credit}});
    }
    if (const auto* hero = Reply::Member(*reply, "hero")) {
        // The reward gets the hero whether or not it is in the store; the update below needs a uid
        // that the store knows.
        extra.islandReward.hero = Reply::MapMember<IslandReward::Hero>(*reply, "hero");
        std::int64_t uid = 0;
        auto& heroes = PlayerHero::Instance();
        if (Reply::CopyInt64(*hero, "uid", uid)) {
            if (auto info = heroes.GetInfoOrNull(uid)) {
                // A value missing from the reply keeps what is stored. The five copies are
                // followed by a single update, so listeners are not notified with half of them
                // changed.
                Reply::CopyInt64(*hero, "exp", info->exp);
                Reply::CopyInt(*hero, "attack", info->attack);
                Reply::CopyInt(*hero, "defence", info->defence);
                Reply::CopyInt(*hero, "govern", info->govern);
                Reply::CopyInt(*hero, "leadership", info->leadership);
                heroes.UpdateInfo(info, true);
            }
        }
    }
    if (const auto* list = Reply::Member(*reply, "island"); list && list->is_array()) {
        // Every entry writes the upgraded building of the island this call named, whatever its own id.
        const int k = static_cast<int>(m_building);
        // The building kind's number picks the members to read: kind 2 reads b_2 for the level and
        // effect_b_2 for the effect.
        const std::string levelKey = "b_" + std::to_string(k);
        const std::string effectKey = "effect_b_" + std::to_string(k);
        auto& store = PlayerIsland::Instance();
        for (const auto& entry : list->get_array()) {
            auto info = store.GetInfoOrNull(m_islandId);
            if (!info || !entry.is_object()) continue;
            int level = info->GetLevel(m_building);
            // The level is written only when the entry sends one; otherwise the stored level
            // stands.
            if (Reply::CopyInt(entry, levelKey, level)) PlayerIsland::SetLevel(*info, m_building, level);
            int* effects[] = {&info->effect_b_0, &info->effect_b_1, &info->effect_b_2,
                              &info->effect_b_3, &info->effect_b_4, &info->effect_b_5};
            // The bounds check protects the six-element array: a kind outside 0 to 5 gets no
            // effect value, though its level is still looked up above.
            if (k >= 0 && k < 6) Reply::CopyInt(entry, effectKey, *effects[k]);
            store.UpdateInfo(info, true);
        }
    }
    // Stays empty when the reply has no next cost that maps, so readers must test it before use.
    extra.next_cost = Reply::MapMember<ResponseIsland::BuildingUpgradeNextCost>(*reply, "next_cost");
    Response()->extra = extra;
}

// Shared by the cost quotations, which differ in method name, request kind and cost record. The
// kind is passed in and stored because one instantiation can serve more than one of them.
template <class TCost>
HttpAction_Island_CostBase<TCost>::HttpAction_Island_CostBase(engine::Ref<engine::Behaviour> owner, HttpRequestKind kind,
                                                              std::string method, std::int64_t islandId)
    : HttpAction(std::move(owner)), m_kind(kind) {
    SetRequest(DataParams, "query", std::move(method), "IslandID", islandId);
}

template <class TCost> void HttpAction_Island_CostBase<TCost>::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // Without a cost that maps, the extra stays unset. No store is touched by a quotation.
    if (auto cost = Reply::MapMember<TCost>(*reply, "cost")) Response()->extra = Extra{*cost};
}

// The template's members are defined in this source file, so other sources can link only against
// the instantiations listed here. A quotation with a new cost record needs its own line, or it
// will fail to link.
template class HttpAction_Island_CostBase<IslandCostDevelopment>;
template class HttpAction_Island_CostBase<IslandCostResources>;
template class HttpAction_Island_CostBase<IslandCostBuilding>;

HttpAction_Island_CostDevelopment::HttpAction_Island_CostDevelopment(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction_Island_CostBase(std::move(owner), HttpRequestKind::Island_Cost_Development, "IslandCost_Development", islandId) {}

HttpAction_Island_CostGiveupDevelopment::HttpAction_Island_CostGiveupDevelopment(engine::Ref<engine::Behaviour> owner,
                                                                                 std::int64_t islandId)
    : HttpAction_Island_CostBase(std::move(owner), HttpRequestKind::Island_Cost_Building_Upgrade, "IslandCost_GiveupDevelopment",
                                 islandId) {}

HttpAction_Island_CostSell::HttpAction_Island_CostSell(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction_Island_CostBase(std::move(owner), HttpRequestKind::Island_Cost_Sell, "IslandCost_Sell", islandId) {}

HttpAction_Island_CostBuildingUpgrade::HttpAction_Island_CostBuildingUpgrade(engine::Ref<engine::Behaviour> owner,
                                                                             std::int64_t islandId, Player::BuildingKind building)
    : HttpAction_Island_CostBase(std::move(owner), HttpRequestKind::Island_Cost_Building_Upgrade, "IslandCost_UpgradeBuilding",
                                 islandId) {
    // Added after the base constructor has set up the request, since this is the one quotation
    // that also depends on the building.
    DataParams.AddParam("eBuildingType", static_cast<int32_t>(building));
}

HttpAction_Island_Info::HttpAction_Island_Info(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "IslandInfo", "IslandID", islandId);
}

void HttpAction_Island_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    auto& store = PlayerIsland::Instance();
    // The reply itself is the island here, not a member named island as in the other calls. When
    // no info can be made from it, the store is left as it was.
    if (auto info = store.MakeInfo(*reply)) store.UpdateInfoIfNotExitThenCreate(std::move(info), false);
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Island_InfoList, "IslandInfoList", Response_Island_InfoList)

HttpAction_Island_Inspect::HttpAction_Island_Inspect(engine::Ref<engine::Behaviour> owner, std::int64_t islandId)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Island_Inspect", "IslandID", islandId);
}

// Only the completion check runs; no island data is taken from the reply.
void HttpAction_Island_Inspect::ApplyResponseToPlayerBeforeCallbackSuccessed() { GetResponseOrNullAfterVerifyCompleted(true); }

} // namespace Norvik::Network
