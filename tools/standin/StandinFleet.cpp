/*
 * Keeps each empire's resources, fleets, heroes, presets and other lists in one cached state per
 * empire, and answers the fleet and preset calls from it. `Answer` sorts a call by name: lists and
 * quotes read through `Query`, while changes run through `Apply` on a copy that becomes the state
 * once it is saved. A changing method may thus refuse halfway, by setting `status`, without
 * undoing what it has written. The state comes from the stored document, or from the world's
 * samples when there is none or it does not read. The free functions that take a `State`, such as
 * `BuySlot`, fit the same `Apply` pattern.
 */
#include "StandinFleet.h"

#include "engine/core/Log.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

const engine::Log s_log("standin");

constexpr int kSuccess = 100;
constexpr int kUnknownMethod = 2500;
constexpr std::string_view kDocumentName = "fleets";
// `Positions` gives lists of exactly this length, whatever the preset's record holds.
constexpr size_t kPresetPositions = 5;
constexpr int64_t kEmptyPosition = -1;
// Fleets commissioned on the stand-in are numbered from here on, clear of the sample world's.
constexpr int64_t kFirstNewUid = 810001;
// The empire's members this state keeps; the fleet calls change the first five and `max_hero`, the
// science calls `research_point` and `dark_matter`, the gremlin calls `gremlin_slot_max`, the medal
// exchange `medal`, the recruits `friend_point` and `mileage_point`.
constexpr std::string_view kEmpireKeys[] = {"gold",       "mineral",        "credit",      "a_point",         "fleet_slot_max",
                                            "preset_max", "max_energy",     "max_hero",    "research_point",  "dark_matter",
                                            "gremlin_slot_max", "medal", "friend_point", "mileage_point"};

// Missing and unreadable members read as 0, so a sample that lacks a price makes the thing free.
int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// Null goes through, so lookups can be chained without a check at each level.
const json::object* ObjectOf(const json::object* o, std::string_view key) {
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? v->if_object() : nullptr;
}

const json::object* Sample(const engine::json::Value& samples, std::string_view name) {
    return ObjectOf(samples.if_object(), name);
}

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// The objects of a sample list (`{"fleet": [...]}`); other entries are left out.
std::vector<json::object> ObjectsOf(const json::object* list, std::string_view member) {
    std::vector<json::object> out;
    const auto* v = list ? list->if_contains(member) : nullptr;
    if (const auto* array = v ? v->if_array() : nullptr)
        for (const auto& entry : *array)
            if (entry.is_object()) out.push_back(entry.as_object());
    return out;
}

// Gives the first match, or null, as a pointer that is const when the list is. It points into the
// vector, so adding or erasing entries ends it. An entry without the key reads as 0, which is why
// position lookups test `uid > 0` first.
template <class List>
auto FindByKey(List& list, std::string_view key, int64_t value) -> decltype(&list.front()) {
    for (auto& entry : list)
        if (IntOf(entry, key) == value) return &entry;
    return nullptr;
}

// The empire's resources after a charge: refused as not enough (and nothing written) when one falls below
// 0, else written and answered as the reply's "empire" member.
std::optional<json::object> Pay(json::object& empire, int64_t ap, int64_t gold, int64_t mineral, int& status) {
    // The arguments are what would be left, not the price: 100 gold against a price of 120 comes
    // in as -20 and is refused, while exactly 0 passes. All three are checked before the first is
    // written.
    if (ap < 0 || gold < 0 || mineral < 0) {
        status = StandinFleet::kNotEnough;
        return std::nullopt;
    }
    empire["a_point"] = ap;
    empire["gold"] = gold;
    empire["mineral"] = mineral;
    return json::object{{"a_point", ap}, {"gold", gold}, {"mineral", mineral}};
}

// The fleet the call's `FleetID` names, or null.
template <class List>
auto FleetOf(List& fleets, const GraphQLMethod& method) -> decltype(&fleets.front()) {
    const auto uid = Arg(method, "FleetID");
    // An id of 0 or below is refused before the search, since an entry without a uid would match
    // 0.
    return uid && *uid > 0 ? FindByKey(fleets, "uid", *uid) : nullptr;
}

// The fleet uids of a preset's positions, -1 where empty; a short or missing list reads as empty positions.
std::vector<int64_t> Positions(const json::object* preset) {
    // A preset listing one fleet, 810001, reads as 810001, -1, -1, -1, -1; entries after the fifth
    // are ignored. Null is accepted and gives five empty positions.
    std::vector<int64_t> out(kPresetPositions, kEmptyPosition);
    const auto* v = preset ? preset->if_contains("list") : nullptr;
    if (const auto* list = v ? v->if_array() : nullptr)
        for (size_t i = 0; i < list->size() && i < out.size(); ++i) out[i] = engine::json::AsInt64((*list)[i], false).value_or(kEmptyPosition);
    return out;
}

json::array ToArray(const std::vector<json::object>& list) { return json::array(list.begin(), list.end()); }

// The power a fleet's ships take: its count times the power of one ship.
int64_t PowerOf(const json::object& fleet) { return IntOf(fleet, "number") * IntOf(fleet, "ship_cost_power"); }

// Counts all the empire's fleets, in a preset or not, unlike `PresetPower`.
int64_t UsedPower(const std::vector<json::object>& fleets) {
    int64_t sum = 0;
    for (const auto& fleet : fleets) sum += PowerOf(fleet);
    return sum;
}

// The power the fleets at a preset's positions take. The empire's power is a budget per preset (the fleets
// that go out together), as the production window and the preset's power gauge judge it: fleets outside
// the preset do not count against it.
int64_t PresetPower(const std::vector<json::object>& fleets, const std::vector<int64_t>& positions) {
    int64_t sum = 0;
    for (int64_t uid : positions)
        if (const json::object* fleet = uid > 0 ? FindByKey(fleets, "uid", uid) : nullptr) sum += PowerOf(*fleet);
    return sum;
}

// The preset at `Slot`: null for an owned slot without a record (no fleets); refused outside the owned slots.
const json::object* PresetAt(const std::vector<json::object>& presets, const json::object& empire, const GraphQLMethod& method,
                             int& status) {
    const auto slot = Arg(method, "Slot");
    // With a `preset_max` of 2 the slots are 0 and 1. Null comes back both for this refusal and
    // for an owned slot without a record, so callers have to look at `status`, not at the pointer.
    if (!slot || *slot < 0 || *slot >= IntOf(empire, "preset_max")) {
        status = StandinFleet::kNoPreset;
        return nullptr;
    }
    return FindByKey(presets, "index", *slot);
}

} // namespace

std::optional<int> SampleRefusal(const engine::json::Value& samples, std::string_view method, bool needsSample) {
    const json::object* sample = Sample(samples, method);
    // `needsSample` is for calls whose handler reads the sample: passing this check means it is
    // there and can be dereferenced.
    if (needsSample && !sample) return kUnknownMethod;
    const auto* named = sample ? sample->if_contains("status") : nullptr;
    const auto status = named ? engine::json::AsInt64(*named, false) : std::nullopt;
    // A sample without a status, or with 100, lets the call go on. Any other number becomes the
    // answer's status, so the world's data alone can make a call refuse.
    if (!status || *status == kSuccess) return std::nullopt;
    return static_cast<int>(*status);
}

int64_t ServerNowMs() {
    // Wall-clock time, because hatch times are kept in the store and have to mean the same after a
    // restart.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

json::object ListedGremlin(const json::object& gremlin) {
    json::object out = gremlin;
    if (const auto* at = out.if_contains("hatch_at")) {
        // The state holds the moment of hatching and the client is told the time left: 5000 ms
        // ahead gives 5000, and a moment already past gives 0. The moment itself is taken out of
        // the listed copy.
        out["remain_time"] = std::max<int64_t>(0, engine::json::AsInt64(*at, false).value_or(0) - ServerNowMs());
        out.erase("hatch_at");
    }
    return out;
}

int64_t CreditItem(StandinFleet::State& state, int64_t itemId, int64_t count) {
    auto at = std::find_if(state.items.begin(), state.items.end(), [&](const json::object& o) { return IntOf(o, "item_id") == itemId; });
    // An item the empire has no record of gets one with count 0, so the sum below covers both
    // cases: a first credit of 2 gives a total of 2.
    if (at == state.items.end()) at = state.items.insert(state.items.end(), json::object{{"item_id", itemId}, {"item_cnt", 0}});
    const int64_t total = IntOf(*at, "item_cnt") + count;
    (*at)["item_cnt"] = total;
    return total;
}

void CreditResources(StandinFleet::State& state, const json::array* resources) {
    static constexpr std::pair<int64_t, std::string_view> kKept[] = {{1, "gold"}, {2, "mineral"}, {3, "credit"}};
    // A null list credits nothing.
    for (const auto& entry : resources ? *resources : json::array{}) {
        const auto* resource = entry.if_object();
        if (!resource) continue;
        // Resource ids outside this table are passed over. The balance is read again for each
        // entry, so two entries of one resource add up.
        for (const auto& [id, key] : kKept)
            if (IntOf(*resource, "res_id") == id) state.empire[key] = IntOf(state.empire, key) + IntOf(*resource, "res_cnt");
    }
}

// Sells one more slot of the kind `limitKey` names and answers with the new limit and the diamonds
// left. Nothing is written before both refusals are past.
json::value BuySlot(StandinFleet::State& state, const json::object& sample, std::string_view limitKey, int fullStatus, int& status) {
    const int64_t limit = IntOf(state.empire, limitKey);
    const int64_t top = IntOf(sample, "max");
    // A sample without `max` sets no upper limit.
    if (top > 0 && limit >= top) {
        status = fullStatus;
        return nullptr;
    }
    int64_t price = 0;
    std::optional<int64_t> from;
    if (const json::object* prices = ObjectOf(&sample, "price"))
        for (const auto& [key, value] : *prices) {
            const auto at = engine::json::ParseInt64Text(key);
            // The keys are limits from which a price holds, and the highest one not above the
            // current limit counts. With prices {"0": 10, "5": 20}, a limit of 4 pays 10 and a
            // limit of 5 pays 20. The object's order does not matter, and with no fitting key the
            // price stays 0.
            if (at && *at <= limit && (!from || *at > *from)) {
                from = at;
                price = engine::json::AsInt64(value, false).value_or(0);
            }
        }
    const int64_t credit = IntOf(state.empire, "credit");
    if (credit < price) {
        status = StandinFleet::kNotEnough;
        return nullptr;
    }
    state.empire["credit"] = credit - price;
    state.empire[limitKey] = limit + 1;
    return json::object{{"empire", json::object{{limitKey, limit + 1}, {"credit", credit - price}}}};
}

StandinFleet::State StandinFleet::Seed(const engine::json::Value& samples) {
    State state;
    const json::object* empire = ObjectOf(Sample(samples, "EmpireInfo"), "empire");
    // Each listed key gets a value, 0 when the sample has none, so later code finds them all
    // present.
    for (auto key : kEmpireKeys) state.empire[key] = empire ? IntOf(*empire, key) : 0;
    state.fleets = ObjectsOf(Sample(samples, "FleetInfoList"), "fleet");
    state.heroes = ObjectsOf(Sample(samples, "HeroInfoList"), "hero");
    state.presets = ObjectsOf(Sample(samples, "PresetInfoList"), "preset_list");
    state.gremlins = ObjectsOf(Sample(samples, "GremlinInfoList"), "gremlin");
    state.items = ObjectsOf(Sample(samples, "InventoryItemList"), "item");
    state.research = ObjectsOf(Sample(samples, "ResearchInfoAllList"), "research");
    state.technology = ObjectsOf(Sample(samples, "TechnologyInfoAllList"), "technology");
    state.pendants = ObjectsOf(Sample(samples, "PendantInfoList"), "pendant");
    state.nextUid = kFirstNewUid;
    // New uids start above the highest sample fleet: a sample uid of 810005 makes the next one
    // 810006, while lower ones leave it at 810001.
    for (const auto& fleet : state.fleets) state.nextUid = std::max(state.nextUid, IntOf(fleet, "uid") + 1);
    return state;
}

std::optional<StandinFleet::State> StandinFleet::Read(const std::string& text, const engine::json::Value& samples) {
    auto parsed = engine::json::Parse(text);
    const json::object* doc = parsed ? parsed->if_object() : nullptr;
    const json::object* empire = ObjectOf(doc, "empire");
    // The "empire" member is what makes a document readable; without it the caller falls back to
    // the seed.
    if (!empire) return std::nullopt;
    // Starting from the seed gives a document written before a member existed the sample's values
    // for that member.
    State state = Seed(samples);
    for (const auto& [key, value] : *empire) state.empire[key] = value;
    auto kept = [&](std::string_view member, std::vector<json::object>& list) {
        // What counts is whether the member is there, not whether it has entries: an empire that
        // disbanded its last fleet keeps an empty list and does not get the sample's fleets back.
        if (doc->contains(member)) list = ObjectsOf(doc, member);
    };
    kept("fleets", state.fleets);
    kept("heroes", state.heroes);
    kept("presets", state.presets);
    kept("gremlins", state.gremlins);
    kept("items", state.items);
    kept("research", state.research);
    kept("technology", state.technology);
    kept("pendants", state.pendants);
    // The counter is kept with the document, so the uid of a disbanded fleet is not handed out
    // again after a restart.
    state.nextUid = std::max(kFirstNewUid, IntOf(*doc, "next_uid"));
    return state;
}

bool StandinFleet::Save(int64_t empireIdx, const State& state) {
    // The member names must match those in `Read`. Empty lists are written too, because `Read`
    // takes a missing one as "use the sample's".
    const json::object doc{{"empire", state.empire},
                           {"fleets", ToArray(state.fleets)},
                           {"heroes", ToArray(state.heroes)},
                           {"presets", ToArray(state.presets)},
                           {"gremlins", ToArray(state.gremlins)},
                           {"items", ToArray(state.items)},
                           {"research", ToArray(state.research)},
                           {"technology", ToArray(state.technology)},
                           {"pendants", ToArray(state.pendants)},
                           {"next_uid", state.nextUid}};
    return m_store.SaveEmpireDocument(empireIdx, kDocumentName, engine::json::Serialize(doc)) == StoreResult::Saved;
}

// Called with the lock held by `Apply`, `Query` and `PatchEmpire`; it takes none itself. The
// reference points into the map and ends when the empire is forgotten.
StandinFleet::State& StandinFleet::StateOf(int64_t empireIdx, const engine::json::Value& samples) {
    auto it = m_states.find(empireIdx);
    if (it != m_states.end()) return it->second;
    std::optional<State> state;
    if (auto text = m_store.EmpireDocument(empireIdx, kDocumentName)) {
        state = Read(*text, samples);
        if (!state) s_log.Error("the fleets kept for empire {} do not read; it starts again from the sample world", empireIdx);
    }
    State& kept = m_states.emplace(empireIdx, state ? std::move(*state) : Seed(samples)).first->second;
    // An egg counts down from when it was laid, not from each start: an egg without its hatch time (from the
    // sample world or an earlier build) gets one now, and it is kept.
    bool stamped = false;
    for (auto& gremlin : kept.gremlins) {
        const auto* letter = gremlin.if_contains("status");
        // Passes over gremlins that are not in state "I" and eggs that already have their time, so
        // a later load does not start the countdown again.
        if (!letter || !letter->is_string() || letter->as_string() != "I" || gremlin.contains("hatch_at")) continue;
        // An egg with 60000 ms left is given the moment one minute from now; a negative rest
        // counts as 0.
        gremlin["hatch_at"] = ServerNowMs() + std::max<int64_t>(0, IntOf(gremlin, "remain_time"));
        stamped = true;
    }
    // A failed save is only logged: the times still hold in memory, and the next change that is
    // saved writes them too.
    if (stamped && !Save(empireIdx, kept)) s_log.Error("the eggs' hatch times of empire {} could not be saved", empireIdx);
    return kept;
}

// `status` has to come in as success. The handlers set it just to refuse, and both `Apply` and
// `Quote` take any other value as a refusal.
std::optional<engine::json::Value> StandinFleet::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                        const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    const bool list = name == "FleetInfoList" || name == "HeroInfoList" || name == "HeroInfo" || name == "PresetInfoList";
    const bool quote = name == "PresetCost_CreateShipToMax" || name == "FleetCost_UpgradeBody";
    const bool produce =
        name == "Preset_CreateAndDisbandShip" || name == "Tutorial_Preset_CreateAndDisbandShip" || name == "Preset_CreateShipToMax";
    const bool preset = IsPresetCall(name);
    const bool change = name == "Fleet_Activate" || name == "Fleet_Disband" || name == "Fleet_AddSlot" || name == "Fleet_EquipDevice" ||
                        name == "Fleet_UpgradeBody";
    // None tells the caller that the method does not belong to this class.
    if (!list && !quote && !produce && !preset && !change) return std::nullopt;
    // May be null for the lists and preset calls, which do not read it. For the others the check
    // below returns first, so `*sample` holds from there on.
    const json::object* sample = Sample(samples, name);
    // The lists answer from the state alone; a call without a sample reply is unknown to the stand-in.
    if (const auto refusal = SampleRefusal(samples, name, !list && !preset)) {
        status = *refusal;
        return json::value(nullptr);
    }
    // Quotes change nothing, so they go the reading way, without a copy or a save.
    if (list || quote)
        return Query(empire.idx, samples, [&](const State& state) {
            if (list) return Lists(state, name, method, status);
            return name == "FleetCost_UpgradeBody" ? BodyQuote(state, *sample, method, status) : Quote(state, *sample, method, status);
        });
    return Apply(
        empire.idx, samples,
        [&](State& changed, int& result) {
            // `Produce` takes what no arm names, so a new name in `change` needs an arm above it.
            return name == "Fleet_Activate"  ? Activate(changed, *sample, method, result)
                   : name == "Fleet_Disband" ? Disband(changed, *sample, method, result)
                   : name == "Fleet_AddSlot" ? AddSlot(changed, *sample, result)
                   : name == "Fleet_EquipDevice" ? Equip(changed, method, result)
                   : name == "Fleet_UpgradeBody" ? UpgradeBody(changed, samples, method, result)
                   : preset                  ? PresetChange(changed, method, result)
                                             : Produce(changed, method, result);
        },
        status, storeFailed);
}

// Runs `change` on a copy under the lock, so two calls for one empire cannot both spend the same
// resources. Other classes spend diamonds through here as well. Null comes back for a refusal,
// with `status` set, and for a failed save, with `storeFailed` set.
json::value StandinFleet::Apply(int64_t empireIdx, const engine::json::Value& samples, const Change& change, int& status,
                               bool& storeFailed) {
    std::lock_guard lock(m_mutex);
    State& state = StateOf(empireIdx, samples);
    // A change works on a copy that replaces the state once it is saved.
    State changed = state;
    json::value answer = change(changed, status);
    // The copy is dropped here with whatever the change had already written to it; `ChangeShips`
    // relies on that when it refuses for power after setting the counts.
    if (status != kSuccess) return nullptr;
    // Saved before it replaces the state, so memory does not run ahead of the store when the save
    // fails.
    if (!Save(empireIdx, changed)) {
        storeFailed = true;
        return nullptr;
    }
    state = std::move(changed);
    return answer;
}

json::value StandinFleet::Query(int64_t empireIdx, const engine::json::Value& samples, const Reader& read) {
    std::lock_guard lock(m_mutex);
    // The reader works on the live state, not on a copy, so it must not hand out references that
    // outlast the lock.
    return read(StateOf(empireIdx, samples));
}

void StandinFleet::PatchEmpire(int64_t empireIdx, const engine::json::Value& samples, json::object& record) {
    std::lock_guard lock(m_mutex);
    const State& state = StateOf(empireIdx, samples);
    // Overwrites members the record already has and adds none, so the reply keeps the shape its
    // sample gave it.
    for (const auto& [key, value] : state.empire)
        if (record.contains(key)) record[key] = value;
    // Here the power of all fleets is meant; the quote answers the same member with the power of
    // one preset.
    if (record.contains("used_energy")) record["used_energy"] = UsedPower(state.fleets);
}

json::value StandinFleet::Lists(const State& state, const std::string& name, const GraphQLMethod& method, int& status) const {
    if (name == "FleetInfoList") return json::object{{"fleet", ToArray(state.fleets)}};
    if (name == "HeroInfoList") return json::object{{"hero", ToArray(state.heroes)}};
    if (name == "HeroInfo") {
        // Without a readable `HeroID` the search is for uid 0.
        const json::object* hero = FindByKey(state.heroes, "uid", Arg(method, "HeroID").value_or(0));
        if (!hero) {
            status = kNoHero;
            return nullptr;
        }
        return json::object{{"hero", *hero}};
    }
    // PresetInfoList: each preset with the power its fleets take now.
    json::array presets;
    for (auto preset : state.presets) {
        int64_t upkeep = 0;
        for (int64_t uid : Positions(&preset))
            if (const json::object* fleet = uid > 0 ? FindByKey(state.fleets, "uid", uid) : nullptr) upkeep += PowerOf(*fleet);
        // `preset` is a copy made by the loop, so the computed power goes into the answer and not
        // into the kept record.
        preset["upkeep"] = upkeep;
        presets.push_back(std::move(preset));
    }
    return json::object{{"preset_list", std::move(presets)}};
}

json::value StandinFleet::Activate(State& state, const Object& sample, const GraphQLMethod& method, int& status) const {
    // Full means as many fleets as slots: with 4 slots, the fifth fleet is refused.
    if (static_cast<int64_t>(state.fleets.size()) >= IntOf(state.empire, "fleet_slot_max")) {
        status = kFleetsFull;
        return nullptr;
    }
    // Hull, weapon, armour and engine are needed; each missing one has its own refusal, in that order.
    static constexpr std::string_view kNeeded[] = {"ShipTypeID", "WeaponID", "ArmorID", "EngineID"};
    int64_t ids[4] = {};
    for (int i = 0; i < 4; ++i) {
        ids[i] = Arg(method, kNeeded[i]).value_or(0);
        if (ids[i] <= 0) {
            // The refusal codes follow each other in the order of `kNeeded`: a missing "ArmorID"
            // is index 2 and gives `kNoHull` + 2. Reordering the names would change which code a
            // client sees.
            status = kNoHull + i;
            return nullptr;
        }
    }
    // Stats and ship prices: the sample's fleet, with the members its hull names over it.
    Object ship;
    if (const json::object* base = ObjectOf(&sample, "ship")) ship = *base;
    // Hull members win over the base ones: a base `max_output` of 100 with a hull naming 60 gives
    // 60. The members set below come last, so the sample cannot override them.
    if (const json::object* hull = ObjectOf(ObjectOf(&sample, "hulls"), std::to_string(ids[0])))
        for (const auto& [key, value] : *hull) ship[key] = value;
    // The counter moves on in the copy, so a save that fails does not use up a number.
    ship["uid"] = state.nextUid++;
    ship["body_type"] = ids[0];
    ship["weapon1"] = ids[1];
    ship["weapon2"] = 0;
    ship["armor"] = ids[2];
    ship["engine"] = ids[3];
    for (int d = 1; d <= 4; ++d) {
        const std::string key = "device" + std::to_string(d);
        // The call can fill devices 1 to 3, and a missing or negative id becomes 0. The fourth
        // starts empty and is filled through `Equip`.
        ship[key] = d == 4 ? 0 : std::max<int64_t>(0, Arg(method, "Device" + std::to_string(d)).value_or(0));
    }
    // A new fleet has no ships and so takes no power; nothing is charged until ships are produced.
    ship["number"] = 0;
    state.fleets.push_back(ship);
    return json::object{{"ship", std::move(ship)}};
}

json::value StandinFleet::Disband(State& state, const Object& sample, const GraphQLMethod& method, int& status) const {
    const auto uid = Arg(method, "FleetID");
    const auto it = std::find_if(state.fleets.begin(), state.fleets.end(), [&](const Object& f) { return uid && IntOf(f, "uid") == *uid; });
    // `uid` is tested first because the tests after it, and the code below, dereference it.
    if (!uid || *uid <= 0 || it == state.fleets.end()) {
        status = kNoFleet;
        return nullptr;
    }
    // A fleet with a commander that stands in a preset is the preset's: it is taken out of it first.
    const bool commanded = std::any_of(state.heroes.begin(), state.heroes.end(), [&](const Object& hero) {
        // Status "F" with the fleet's uid in `assign_id` is what makes a hero its commander; the
        // release loop below uses the same test.
        const auto* post = hero.if_contains("status");
        return post && post->is_string() && post->as_string() == "F" && IntOf(hero, "assign_id") == *uid;
    });
    const bool inPreset = std::any_of(state.presets.begin(), state.presets.end(), [&](const Object& preset) {
        const auto positions = Positions(&preset);
        return std::find(positions.begin(), positions.end(), *uid) != positions.end();
    });
    // Both must hold for a refusal. A commanded fleet outside the presets is disbanded and its
    // commander freed, and one in a preset without a commander leaves an empty position.
    if (commanded && inPreset) {
        status = kFleetSet;
        return nullptr;
    }
    state.fleets.erase(it);
    // Its commander is free again, and the presets keep an empty position where it stood.
    for (auto& hero : state.heroes) {
        const auto* heroStatus = hero.if_contains("status");
        if (heroStatus && heroStatus->is_string() && heroStatus->as_string() == "F" && IntOf(hero, "assign_id") == *uid) {
            hero["status"] = "N";
            hero["assign_id"] = 0;
        }
    }
    for (auto& preset : state.presets) {
        auto positions = Positions(&preset);
        // A preset of 810001, 810002 without 810001 becomes -1, 810002, -1, -1, -1: the others
        // keep their places, and the list is written back at full length.
        std::replace(positions.begin(), positions.end(), *uid, kEmptyPosition);
        preset["list"] = json::array(positions.begin(), positions.end());
    }
    const json::object* refund = ObjectOf(&sample, "refund");
    // The refund is the sample's fixed amount, whatever ships the fleet had; without one the
    // balances stay as they are.
    for (const char* key : {"gold", "mineral"}) state.empire[key] = IntOf(state.empire, key) + (refund ? IntOf(*refund, key) : 0);
    return json::object{{"empire", json::object{{"gold", state.empire["gold"]}, {"mineral", state.empire["mineral"]}}}};
}

json::value StandinFleet::AddSlot(State& state, const Object& sample, int& status) const {
    // The diamonds the next slot costs, by the current limit, else the sample's "other" price.
    const int64_t limit = IntOf(state.empire, "fleet_slot_max");
    const json::object* prices = ObjectOf(&sample, "price");
    const std::string key = std::to_string(limit);
    // The key must equal the current limit, unlike the thresholds in `BuySlot`. With {"4": 50,
    // "other": 100}, a limit of 4 pays 50 and a limit of 5 pays 100; without a price table the
    // slot is free.
    const int64_t price = !prices ? 0 : prices->contains(key) ? IntOf(*prices, key) : IntOf(*prices, "other");
    const int64_t credit = IntOf(state.empire, "credit");
    if (credit < price) {
        status = kNotEnough;
        return nullptr;
    }
    state.empire["credit"] = credit - price;
    state.empire["fleet_slot_max"] = limit + 1;
    return json::object{{"empire", json::object{{"fleet_slot_max", limit + 1}, {"credit", credit - price}}}};
}

json::value StandinFleet::Equip(State& state, const GraphQLMethod& method, int& status) const {
    Object* fleet = FleetOf(state.fleets, method);
    if (!fleet) {
        status = kNoFleet;
        return nullptr;
    }
    // The slot by equipment type: 1 weapon, 2 engine, 3 armour, 4 to 7 the four devices.
    static constexpr std::string_view kSlots[] = {"weapon1", "engine", "armor", "device1", "device2", "device3", "device4"};
    const auto type = Arg(method, "eEquipmentType");
    const auto techId = Arg(method, "TechID");
    // A missing or unreadable `TechID` is refused rather than read as 0, since 0 would empty the
    // slot.
    if (!type || *type < 1 || *type > 7 || !techId || *techId < 0) {
        status = kWrongNumber;
        return nullptr;
    }
    // A part id of 0 empties the slot.
    (*fleet)[kSlots[*type - 1]] = *techId;
    return json::object{{"ship", *fleet}};
}

json::value StandinFleet::BodyQuote(const State& state, const Object& sample, const GraphQLMethod& method, int& status) const {
    // The fleet is looked up just to refuse an unknown one; its values do not enter the price.
    if (!FleetOf(state.fleets, method)) {
        status = kNoFleet;
        return nullptr;
    }
    // The world's one price for every hull; a sample without it answers without a price.
    if (const json::object* cost = ObjectOf(&sample, "cost")) return json::object{{"cost", *cost}};
    return json::object{};
}

json::value StandinFleet::UpgradeBody(State& state, const engine::json::Value& samples, const GraphQLMethod& method, int& status) const {
    Object* fleet = FleetOf(state.fleets, method);
    if (!fleet) {
        status = kNoFleet;
        return nullptr;
    }
    // Charged at the price the quote names.
    const json::object* cost = ObjectOf(Sample(samples, "FleetCost_UpgradeBody"), "cost");
    // These start as the balances and become what is left after the price, the form `Pay` expects.
    int64_t ap = IntOf(state.empire, "a_point"), gold = IntOf(state.empire, "gold"), mineral = IntOf(state.empire, "mineral");
    // Without a cost in the quote's sample the upgrade is free, as the quote then names no price.
    if (cost) {
        ap -= IntOf(*cost, "a_point");
        gold -= IntOf(*cost, "gold");
        mineral -= IntOf(*cost, "mineral");
    }
    auto empire = Pay(state.empire, ap, gold, mineral, status);
    if (!empire) return nullptr;
    // Raised after `Pay` has accepted. The next hull is the current type plus one: 101 becomes
    // 102.
    const int64_t bodyType = IntOf(*fleet, "body_type") + 1;
    (*fleet)["body_type"] = bodyType;
    return json::object{{"fleet", json::object{{"uid", (*fleet)["uid"]}, {"body_type", bodyType}}}, {"empire", std::move(*empire)}};
}

json::value StandinFleet::Quote(const State& state, const Object& sample, const GraphQLMethod& method, int& status) const {
    const json::object* preset = PresetAt(state.presets, state.empire, method, status);
    // Looks at the status because a null preset is also the normal result for an owned slot
    // without a record, which gets a quote with empty lists.
    if (status != kSuccess) return nullptr;
    // Per fleet: filling it to its maximum at the prices of one ship, and the refund for all its ships.
    json::array cost, gain;
    for (int64_t uid : Positions(preset)) {
        const json::object* fleet = uid > 0 ? FindByKey(state.fleets, "uid", uid) : nullptr;
        if (!fleet) continue;
        const int64_t max = std::max<int64_t>(0, IntOf(*fleet, "max_output"));
        // Brought into range so that neither the room nor the refund can be negative, even if the
        // record holds more ships than the maximum.
        const int64_t number = std::clamp<int64_t>(IntOf(*fleet, "number"), 0, max);
        const int64_t room = max - number;
        // With a maximum of 100, 30 ships and 5 gold a ship, the room is 70 and filling it costs
        // 350 gold.
        cost.push_back(json::object{{"uid", uid},
                                    {"a_point", IntOf(*fleet, "ship_cost_ap") * room},
                                    {"gold", IntOf(*fleet, "ship_cost_gold") * room},
                                    {"mineral", IntOf(*fleet, "ship_cost_mine") * room},
                                    {"energy", IntOf(*fleet, "ship_cost_power") * room}});
        // For the same 30 ships at a disband value of 2 gold the refund is 60. Minerals are not
        // given back, here or in `ChangeShips`.
        gain.push_back(json::object{{"uid", uid},
                                    {"a_point", IntOf(*fleet, "destory_cost_ap") * number},
                                    {"gold", IntOf(*fleet, "destory_cost_gold") * number},
                                    {"mineral", 0},
                                    {"energy", IntOf(*fleet, "ship_cost_power") * number}});
    }
    // The sample's members are the base, and the two power values from the state are set over
    // them.
    Object empire;
    if (const json::object* base = ObjectOf(&sample, "empire")) empire = *base;
    // The power in use is the quoted preset's: what is free for its fleets.
    empire["max_energy"] = IntOf(state.empire, "max_energy");
    empire["used_energy"] = PresetPower(state.fleets, Positions(preset));
    return json::object{{"empire", std::move(empire)}, {"fleet_cost", std::move(cost)}, {"fleet_gain", std::move(gain)}};
}

json::value StandinFleet::Produce(State& state, const GraphQLMethod& method, int& status) const {
    const json::object* preset = PresetAt(state.presets, state.empire, method, status);
    if (status != kSuccess) return nullptr;
    const auto positions = Positions(preset);
    std::vector<int64_t> deltas;
    if (method.name == "Preset_CreateShipToMax") {
        // Every fleet of the preset to its maximum.
        for (int64_t uid : positions) {
            const json::object* fleet = uid > 0 ? FindByKey(state.fleets, "uid", uid) : nullptr;
            // Empty positions add a 0, so the deltas stay in step with the positions by index.
            deltas.push_back(fleet ? std::max<int64_t>(0, IntOf(*fleet, "max_output") - IntOf(*fleet, "number")) : 0);
        }
        json::value answer = ChangeShips(state, positions, deltas, status);
        if (status != kSuccess) return nullptr;
        // This call answers with the whole records of the preset's fleets.
        json::array records;
        // The fleets are looked up again after the change, so the records carry the new counts.
        for (int64_t uid : positions)
            if (const json::object* fleet = uid > 0 ? FindByKey(state.fleets, "uid", uid) : nullptr) records.push_back(*fleet);
        answer.as_object()["fleet"] = std::move(records);
        return answer;
    }
    // "[5,0,-3,0,0]": per position the change of ship count wanted.
    const std::string* text = method.Find("FleetNumList");
    std::optional<json::value> parsed;
    if (text)
        if (auto p = engine::json::Parse(*text)) parsed = std::move(*p);
    const json::array* changes = parsed ? parsed->if_array() : nullptr;
    for (const auto& v : changes ? *changes : json::array()) {
        const auto delta = engine::json::AsInt64(v, false);
        // Stopping at an unreadable entry leaves `deltas` shorter than the list: a bad second
        // entry of three gives 1 against 3, and the check below refuses the whole call rather than
        // apply a part of it.
        if (!delta) break;
        deltas.push_back(*delta);
    }
    // A missing or unparsable `FleetNumList` ends here too. An empty list passes and changes
    // nothing.
    if (!changes || deltas.size() != changes->size()) {
        status = kWrongNumber;
        return nullptr;
    }
    return ChangeShips(state, positions, deltas, status);
}

json::value StandinFleet::ChangeShips(State& state, const std::vector<int64_t>& positions, const std::vector<int64_t>& deltas,
                                      int& status) const {
    // The costs and refunds of all fleets are summed here and judged once at the end, so ships
    // disbanded in one fleet can help pay for those made in another.
    int64_t ap = IntOf(state.empire, "a_point"), gold = IntOf(state.empire, "gold"), mineral = IntOf(state.empire, "mineral");
    bool powerAdded = false;
    json::array fleets;
    // Runs to the end of the shorter list: positions without a delta are left alone and extra
    // deltas are ignored.
    for (size_t i = 0; i < positions.size() && i < deltas.size(); ++i) {
        Object* fleet = positions[i] > 0 ? FindByKey(state.fleets, "uid", positions[i]) : nullptr;
        if (!fleet) continue;
        // The count stays within [0, max_output], whatever was asked.
        const int64_t max = std::max<int64_t>(0, IntOf(*fleet, "max_output"));
        const int64_t number = std::clamp<int64_t>(IntOf(*fleet, "number"), 0, max);
        const int64_t delta = deltas[i];
        // With a maximum of 100 and 30 ships, a delta of 80 gives 100, -40 gives 0 and 5 gives 35.
        // The delta is compared with the room first and added only when it fits, so a huge request
        // cannot overflow the sum. A delta of 0 keeps the recorded count.
        const int64_t target = delta == 0 ? IntOf(*fleet, "number") : delta >= max - number ? max : delta <= -number ? 0 : number + delta;
        if (delta != 0) {
            // Charges follow the ships really made or disbanded, not the number asked for: in the
            // example above, 70 are paid for and not 80.
            const int64_t made = target - number;
            if (made > 0) {
                ap -= IntOf(*fleet, "ship_cost_ap") * made;
                gold -= IntOf(*fleet, "ship_cost_gold") * made;
                mineral -= IntOf(*fleet, "ship_cost_mine") * made;
            } else {
                // Disbanded ships give back their disband values, as the quote's refund names them.
                ap += IntOf(*fleet, "destory_cost_ap") * -made;
                gold += IntOf(*fleet, "destory_cost_gold") * -made;
            }
            (*fleet)["number"] = target;
            powerAdded = powerAdded || made > 0;
        }
        // Fleets with a delta of 0 are listed too, with the count they have.
        fleets.push_back(json::object{{"uid", positions[i]}, {"number", target}});
    }
    // Judges the final balances and writes them; a refusal for power after this is undone by
    // `Apply`, which drops the copy.
    auto empire = Pay(state.empire, ap, gold, mineral, status);
    if (!empire) return nullptr;
    // Ships are made only within the preset's power: a change that adds ships beyond it is refused; one that
    // uses it up exactly is made.
    if (powerAdded && PresetPower(state.fleets, positions) > IntOf(state.empire, "max_energy")) {
        // The power is summed after the new counts are set: with a `max_energy` of 200, a preset
        // reaching 200 passes and 201 is refused. A change that only disbands is not judged, so a
        // preset already over its power can still shrink.
        status = kNoPower;
        return nullptr;
    }
    return json::object{{"empire", std::move(*empire)}, {"fleet", std::move(fleets)}};
}

void StandinFleet::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    // The next call for this empire reads the store again, or takes the seed when nothing is kept
    // there.
    m_states.erase(empireIdx);
}

} // namespace standin
