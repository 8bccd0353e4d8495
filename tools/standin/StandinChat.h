#pragma once
// The stand-in's chat relay on "/GlobalChatService", speaking the client's frames: race lines to every
// session of the same channel and side (the last 50 as a chat list on connect), whispers by exact empire
// name to both parties' sessions (kept in the store for an offline receiver's next whisper list), friend
// presence for the names a session asked about. One message counter for the run. The block list stays
// the client's. Runs on the server's one thread; logs kinds, never texts or tokens.
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

// One open chat socket, as the relay sees it.
class StandinChatPeer {
public:
    explicit StandinChatPeer(StandinEmpire empire) : m_empire(std::move(empire)) {}
    virtual ~StandinChatPeer() = default;
    // Queues one text frame to the client.
    virtual void Send(std::string frame) = 0;
    const StandinEmpire& Empire() const { return m_empire; }

private:
    StandinEmpire m_empire;
};

// What the relay holds on to: race lines in memory, whispers for offline receivers in the store.
struct StandinChatLimits {
    // The race history of one room (channel and side), and of all rooms together, in bytes: the oldest
    // lines go first, those of the largest room when all rooms together are over.
    size_t roomHistoryBytes = 256 * 1024;
    size_t historyBytes = 32 * 1024 * 1024;
    // Whispers kept for one receiver who is offline, by count and bytes: the oldest go first.
    size_t keptWhispers = 100;
    size_t keptWhisperBytes = 256 * 1024;
};

class StandinChatRelay {
public:
    static constexpr size_t kRaceHistory = 50;

    // `empireExists` answers whether an empire of that exact name exists anywhere; `levelAndPortrait`
    // gives the level and portrait hero of chat lines. Whispers for offline receivers go to `store`.
    StandinChatRelay(StandinStore& store, StandinChatLimits limits, std::function<bool(std::string_view)> empireExists,
                     std::function<std::pair<int, int>()> levelAndPortrait);

    // A new session: sends it the race history of its channel and side, and tells the sessions watching
    // its name that it came online.
    void Join(StandinChatPeer& peer);
    // A session that ended; the last one of a name makes it go offline for its watchers.
    void Leave(StandinChatPeer& peer);
    // One text frame from a session.
    void Receive(StandinChatPeer& peer, std::string_view text);

    size_t PeerCount() const { return m_peers.size(); }
    // The bytes of race history held, all rooms together.
    size_t HistoryBytes() const { return m_historyBytes; }

private:
    void OnChat(StandinChatPeer& peer, const engine::json::Object& frame);
    void OnWhisper(StandinChatPeer& peer, const engine::json::Object& frame);
    void OnFriendList(StandinChatPeer& peer, const engine::json::Object& frame);
    void OnWhisperList(StandinChatPeer& peer);
    bool IsOnline(const std::string& name) const;
    void SendToName(const std::string& name, const std::string& frame);
    engine::json::Object Line(const StandinChatPeer& sender, const engine::json::Object& frame);

    struct Room {
        // Serialized lines, oldest first, and their bytes.
        std::deque<std::string> lines;
        size_t bytes = 0;
    };
    using RoomKey = std::pair<int32_t, int32_t>;
    void AddToHistory(const RoomKey& key, std::string line);
    // False when that was the room's last line: the room is gone.
    bool DropOldest(std::map<RoomKey, Room>::iterator room);

    StandinStore& m_store;
    StandinChatLimits m_limits;
    std::function<bool(std::string_view)> m_empireExists;
    std::function<std::pair<int, int>()> m_levelAndPortrait;
    std::vector<StandinChatPeer*> m_peers;
    // Race lines by (channel, side).
    std::map<RoomKey, Room> m_race;
    size_t m_historyBytes = 0;
    // The names each session asked the presence of.
    std::map<const StandinChatPeer*, std::set<std::string>> m_watching;
    uint32_t m_chatIdx = 0;
};

} // namespace standin
