/*
 * Answers the friend and profile calls from three sources: the sample replies, the empires in the
 * store and the names an empire has sent requests to. Answer picks a branch by method name, Person
 * turns a name into a record, and SentOf loads the sent names into m_sent on first use. m_mutex
 * guards m_sent: Answer takes it before touching the sent names, and Forget takes it to drop an
 * entry so that the next use reads the store again.
 */
#include "StandinFriends.h"

#include <algorithm>

namespace standin {

namespace json = boost::json;

namespace {

constexpr const char* kDocument = "friend_requests";

// Null at any step, whether a key is absent or a value has the wrong type, falls through to a null
// result, so callers test only once.
const json::array* SampleList(const engine::json::Value& samples, const char* list) {
    const auto* root = samples.if_object();
    const auto* call = root ? root->if_contains("FriendInfoList") : nullptr;
    const auto* object = call ? call->if_object() : nullptr;
    const auto* found = object ? object->if_contains(list) : nullptr;
    return found ? found->if_array() : nullptr;
}

// The status letter depends on the caller: "F" for an empire of the same channel, "N" for a stored
// empire found by name. Sent requests overwrite it with "R" afterwards.
json::object Record(const std::string& name, int level, int portrait, const char* status) {
    return json::object{{"name", name},       {"level", level},     {"hero_img_id", portrait}, {"recent_time", 0},
                        {"send_heart", 0},    {"receive_heart", 0}, {"status", status}};
}

} // namespace

std::optional<json::object> StandinFriends::Person(const engine::json::Value& samples, const std::string& name) const {
    if (name.empty()) return std::nullopt;
    // The first match in this order wins and is copied whole, so a sample person hides a stored
    // empire of the same name.
    for (const char* list : {"friend", "receive_friend", "send_friend", "recommand_friend"}) {
        if (const auto* records = SampleList(samples, list))
            for (const auto& record : *records)
                if (const auto* o = record.if_object(); o && engine::json::GetString(record, "name") == name) return *o;
    }
    // A stored empire has no friend record of its own, so it borrows the level and portrait of the
    // sample player.
    if (!m_store.EmpireNameExists(name)) return std::nullopt;
    return Record(name, engine::json::GetInt(samples, "EmpireInfo.empire.level"), engine::json::GetInt(samples, "EmpireInfo.empire.hero_img_id"),
                  "N");
}

// The caller must hold m_mutex; it is not recursive, so locking here again would deadlock. The
// returned reference stays valid while the entry exists, because a std::map does not move its
// elements.
std::vector<std::string>& StandinFriends::SentOf(int64_t empireIdx) {
    auto it = m_sent.find(empireIdx);
    if (it != m_sent.end()) return it->second;
    std::vector<std::string> names;
    // No document, unreadable text or a value that is not an array gives an empty list, which is
    // cached too.
    if (const auto text = m_store.EmpireDocument(empireIdx, kDocument)) {
        auto parsed = engine::json::Parse(*text);
        if (const auto* list = parsed ? parsed->if_array() : nullptr)
            for (const auto& name : *list)
                if (name.is_string()) names.emplace_back(name.as_string());
    }
    return m_sent.emplace(empireIdx, std::move(names)).first->second;
}

void StandinFriends::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_sent.erase(empireIdx);
}

std::optional<engine::json::Value> StandinFriends::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                          const GraphQLMethod& method, int& status, bool& storeFailed) {
    // The request call carries its name under a different argument from the search and profile
    // calls. A missing argument leaves this null.
    const std::string* name = method.Find(method.name == "Friend_Request" ? "FName" : "UserName");
    auto refuse = [&]() -> engine::json::Value {
        status = kNoUser;
        return nullptr;
    };
    // Call it with m_mutex held. A sent name that Person no longer knows is left out of the reply
    // but stays in the stored list.
    auto sentList = [&] {
        json::array out;
        for (const auto& sent : SentOf(empire.idx))
            if (auto person = Person(samples, sent)) {
                (*person)["status"] = "R";
                out.push_back(std::move(*person));
            }
        return out;
    };
    if (method.name == "FriendInfoList") {
        json::object reply;
        const auto* root = samples.if_object();
        // The reply starts as a copy of the whole sample, so its other lists pass through; only
        // "friend" and "send_friend" are replaced below.
        if (const auto* call = root ? root->if_contains("FriendInfoList") : nullptr; call && call->is_object()) reply = call->as_object();
        json::array friends;
        if (const auto* records = SampleList(samples, "friend")) friends = *records;
        const int level = engine::json::GetInt(samples, "EmpireInfo.empire.level");
        const int portrait = engine::json::GetInt(samples, "EmpireInfo.empire.hero_img_id");
        for (const auto& other : m_store.EmpiresOnChannel(empire.channel))
            if (other.idx != empire.idx) friends.push_back(Record(other.name, level, portrait, "F"));
        reply["friend"] = std::move(friends);
        std::lock_guard lock(m_mutex);
        reply["send_friend"] = sentList();
        return engine::json::Value(std::move(reply));
    }
    if (method.name == "Friend_RequestList") {
        std::lock_guard lock(m_mutex);
        return engine::json::Value(json::object{{"send_friend", sentList()}});
    }
    if (method.name == "Friend_Request") {
        // An empire cannot befriend itself: its own name is refused just like an unknown or
        // missing one.
        auto person = name && *name != empire.name ? Person(samples, *name) : std::nullopt;
        if (!person) return refuse();
        std::lock_guard lock(m_mutex);
        auto& sent = SentOf(empire.idx);
        // A repeated request adds and saves nothing, yet gets the same reply as the first.
        if (std::find(sent.begin(), sent.end(), *name) == sent.end()) {
            // The longer list is built as a copy and saved first. Appending to the cached list
            // directly would leave a request in memory that the store lacks if the save failed.
            auto next = sent;
            next.push_back(*name);
            if (m_store.SaveEmpireDocument(empire.idx, kDocument, engine::json::Serialize(json::array(next.begin(), next.end()))) !=
                StoreResult::Saved) {
                storeFailed = true;
                return json::value(nullptr);
            }
            sent = std::move(next);
        }
        (*person)["status"] = "R";
        return engine::json::Value(json::object{{"friend", json::array{std::move(*person)}}});
    }
    if (method.name == "Friend_Find") {
        auto person = name ? Person(samples, *name) : std::nullopt;
        if (!person) return refuse();
        return engine::json::Value(json::object{{"find_friend", json::array{std::move(*person)}}});
    }
    if (method.name == "Empire_Profile") {
        auto person = name ? Person(samples, *name) : std::nullopt;
        if (!person) return refuse();
        json::array heroes;
        const auto* root = samples.if_object();
        const auto* info = root ? root->if_contains("HeroInfoList") : nullptr;
        const auto* list = info && info->is_object() ? info->as_object().if_contains("hero") : nullptr;
        if (list && list->is_array())
            for (const auto& hero : list->as_array()) {
                // A profile shows at most the first five sample heroes, the same ones for
                // whichever name was asked.
                if (heroes.size() >= 5) break;
                heroes.push_back(json::object{{"img_idx", engine::json::GetInt(hero, "img_idx")},
                                              {"grade", engine::json::GetInt(hero, "grade")},
                                              {"level", engine::json::GetInt(hero, "level")}});
            }
        // A sample person must carry "hero_img_id" and "level", since at() throws on a missing
        // key; Record sets both for stored empires.
        json::object profileEmpire{{"name", *name},
                                   {"hero_img_id", person->at("hero_img_id")},
                                   {"level", person->at("level")},
                                   {"show_title", engine::json::GetInt(samples, "EmpireInfo.empire.show_title")},
                                   {"preset_slot", 0}};
        return engine::json::Value(json::object{
            {"profile", json::object{{"empire", std::move(profileEmpire)}, {"total_upkeep", 1250}, {"hero", std::move(heroes)}}}});
    }
    return std::nullopt;
}

} // namespace standin
