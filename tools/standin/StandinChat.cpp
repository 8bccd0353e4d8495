/*
 * Passes chat frames between the open sessions and keeps what a later session needs. `Receive`
 * checks a frame and hands it by kind to one handler, which builds a reply, serializes it once and
 * queues it to the sessions concerned. `m_peers` and `m_watching` hold plain pointers, so a
 * session has to `Join` before it can be reached and `Leave` before it is destroyed. Channel lines
 * stay in memory under two byte limits, while whispers for absent receivers go through the store.
 * There is no lock: the calls must come from one thread.
 */
#include "StandinChat.h"

#include "engine/core/Log.h"

#include <boost/json.hpp>

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace standin {

namespace {

const engine::Log s_log("standin");
namespace json = boost::json;

// Reply flags: (kind << 2) | the global service.
constexpr int kResChatList = (1 << 2) | 1;
// (2 << 2) | 1 is 9 on the wire; the eight reply kinds run from 5 to 33 in steps of 4.
constexpr int kResChat = (2 << 2) | 1;
constexpr int kResWhisper = (3 << 2) | 1;
constexpr int kResWhisperUserNotFind = (4 << 2) | 1;
constexpr int kResFriendStatusList = (5 << 2) | 1;
constexpr int kResFriendConnect = (6 << 2) | 1;
constexpr int kResFriendDisconnect = (7 << 2) | 1;
// Reply kinds are numbered apart from request kinds: 4 asks for the whisper list, and 8 answers
// it.
constexpr int kResWhisperList = (8 << 2) | 1;

std::string StringMember(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

} // namespace

StandinChatRelay::StandinChatRelay(StandinStore& store, StandinChatLimits limits, std::function<bool(std::string_view)> empireExists,
                                   std::function<std::pair<int, int>()> levelAndPortrait)
    : m_store(store), m_limits(limits), m_empireExists(std::move(empireExists)), m_levelAndPortrait(std::move(levelAndPortrait)) {}

// One name may have several sessions; the name is online while at least one of them is in the
// list.
bool StandinChatRelay::IsOnline(const std::string& name) const {
    for (const auto* p : m_peers)
        if (p->Empire().name == name) return true;
    return false;
}

void StandinChatRelay::SendToName(const std::string& name, const std::string& frame) {
    for (auto* p : m_peers)
        if (p->Empire().name == name) p->Send(frame);
}

void StandinChatRelay::Join(StandinChatPeer& peer) {
    // Has to be asked before the session is added, or the name would count as online already and
    // its watchers would not be told.
    const bool wasOnline = IsOnline(peer.Empire().name);
    m_peers.push_back(&peer);
    // The history is kept serialized: the list is put together from the lines as they are.
    std::string list = fmt::format(R"({{"flag":{},"chats":[)", kResChatList);
    if (auto it = m_race.find({peer.Empire().channel, peer.Empire().side}); it != m_race.end())
        for (size_t i = 0; i < it->second.lines.size(); ++i) (list += i ? "," : "") += it->second.lines[i];
    list += "]}";
    peer.Send(std::move(list));
    // A further session of a name that is already online gets its history but is not announced.
    if (wasOnline) return;
    const std::string frame = engine::json::Serialize(json::object{{"flag", kResFriendConnect}, {"name", peer.Empire().name}});
    for (auto& [watcher, names] : m_watching)
        if (watcher != &peer && names.contains(peer.Empire().name)) const_cast<StandinChatPeer*>(watcher)->Send(frame);
}

void StandinChatRelay::Leave(StandinChatPeer& peer) {
    // Both entries go first: the check below must see just the remaining sessions, and no pointer
    // to this one may stay behind for later sends.
    std::erase(m_peers, &peer);
    m_watching.erase(&peer);
    if (IsOnline(peer.Empire().name)) return;
    const std::string frame = engine::json::Serialize(json::object{{"flag", kResFriendDisconnect}, {"name", peer.Empire().name}});
    for (auto& [watcher, names] : m_watching)
        if (names.contains(peer.Empire().name)) const_cast<StandinChatPeer*>(watcher)->Send(frame);
}

json::object StandinChatRelay::Line(const StandinChatPeer& sender, const json::object& frame) {
    // Without the callback, lines carry level 0 and portrait 0.
    const auto [level, portrait] = m_levelAndPortrait ? m_levelAndPortrait() : std::pair<int, int>{0, 0};
    // Channel lines and whispers draw on the same counter, whose first number is 1.
    return json::object{{"chat_idx", ++m_chatIdx},          {"name", sender.Empire().name},
                        {"text", StringMember(frame, "text")}, {"language_code", StringMember(frame, "language_code")},
                        {"hero_img_id", portrait},            {"create_date", NowText()},
                        {"level", level}};
}

void StandinChatRelay::Receive(StandinChatPeer& peer, std::string_view text) {
    auto parsed = engine::json::Parse(text);
    // `frame` points into `parsed`, which has to live until the handler returns.
    const auto* frame = parsed ? parsed->if_object() : nullptr;
    const auto* flag = frame ? frame->if_contains("flag") : nullptr;
    const auto flagValue = flag ? engine::json::AsInt64(*flag, false) : std::nullopt;
    // The flag is one byte wide. Text that does not parse, a frame that is no object and a missing
    // flag all end here as well, and the log gets just the size.
    if (!flagValue || *flagValue < 0 || *flagValue > 255) {
        s_log.Warn("chat frame of {} bytes is malformed; ignored", text.size());
        return;
    }
    // Drops the two low bits without checking them: flags 12 to 15 are all kind 3.
    const int kind = static_cast<int>(*flagValue >> 2);
    s_log.Info("chat frame kind {}", kind);
    switch (kind) {
    case 1: OnChat(peer, *frame); break;
    case 2: OnWhisper(peer, *frame); break;
    case 3: OnFriendList(peer, *frame); break;
    case 4: OnWhisperList(peer); break;
    case 5: break;   // the block list changed: the client filters, nothing to answer
    default: s_log.Info("chat frame kind {} is not one the relay knows; ignored", kind);
    }
}

void StandinChatRelay::OnChat(StandinChatPeer& peer, const json::object& frame) {
    json::object line = Line(peer, frame);
    const RoomKey room{peer.Empire().channel, peer.Empire().side};
    // The history keeps the line without a flag, because `Join` puts lines inside a list that has
    // its own.
    AddToHistory(room, engine::json::Serialize(line));
    json::object reply{{"flag", kResChat}};
    for (const auto& member : line) reply[member.key()] = member.value();
    const std::string out = engine::json::Serialize(reply);
    // The sender is in the list too, so its own line comes back to it through this loop.
    for (auto* p : m_peers)
        if (p->Empire().channel == room.first && p->Empire().side == room.second) p->Send(out);
}

void StandinChatRelay::OnWhisper(StandinChatPeer& peer, const json::object& frame) {
    const std::string target = StringMember(frame, "target_name");
    // Without the `empireExists` callback every target is answered as not found.
    if (target.empty() || !m_empireExists || !m_empireExists(target)) {
        peer.Send(engine::json::Serialize(json::object{{"flag", kResWhisperUserNotFind}, {"target_name", target}}));
        return;
    }
    json::object line = Line(peer, frame);
    json::object reply{{"flag", kResWhisper}, {"chat_idx", line["chat_idx"]}, {"name", line["name"]}, {"target", target}};
    for (const char* key : {"text", "language_code", "create_date", "hero_img_id", "level"}) reply[key] = line[key];
    const std::string out = engine::json::Serialize(reply);
    // The sender's sessions get the whisper first, as an echo. When the target is the sender, the
    // return below keeps it from arriving twice.
    SendToName(peer.Empire().name, out);
    if (target == peer.Empire().name) return;
    // The store gets `line`, without flag and target, since the whisper list groups lines by
    // sender under one flag.
    if (IsOnline(target)) SendToName(target, out);
    else if (m_store.KeepWhisper(target, peer.Empire().name, engine::json::Serialize(line), m_limits.keptWhispers,
                                 m_limits.keptWhisperBytes) != StoreResult::Saved)
        s_log.Error("a whisper for an offline empire could not be kept");
}

void StandinChatRelay::AddToHistory(const RoomKey& key, std::string line) {
    auto room = m_race.try_emplace(key).first;
    // The sizes are counted before the line is moved into the queue, after which its size is no
    // longer known.
    room->second.bytes += line.size();
    m_historyBytes += line.size();
    room->second.lines.push_back(std::move(line));
    // A single line larger than `roomHistoryBytes` pushes out the whole room, itself included.
    // `DropOldest` then gives false and `room` must not be used again.
    while (room->second.lines.size() > kRaceHistory || room->second.bytes > m_limits.roomHistoryBytes)
        if (!DropOldest(room)) break;
    // All rooms together: the largest room gives up its oldest line, so that one busy room does not
    // empty the quiet ones.
    while (m_historyBytes > m_limits.historyBytes && !m_race.empty()) {
        // The largest room is looked up anew for each dropped line, because a drop can change
        // which room that is or remove it.
        auto largest = m_race.begin();
        for (auto it = m_race.begin(); it != m_race.end(); ++it)
            if (it->second.bytes > largest->second.bytes) largest = it;
        DropOldest(largest);
    }
}

bool StandinChatRelay::DropOldest(std::map<RoomKey, Room>::iterator room) {
    auto& lines = room->second.lines;
    if (!lines.empty()) {
        // The room's count and the total must go down together, while the line is still there to
        // be measured.
        room->second.bytes -= lines.front().size();
        m_historyBytes -= lines.front().size();
        lines.pop_front();
    }
    if (!lines.empty()) return true;
    // An empty room is removed, which ends the caller's iterator.
    m_race.erase(room);
    return false;
}

void StandinChatRelay::OnFriendList(StandinChatPeer& peer, const json::object& frame) {
    json::array onlines, offlines;
    auto& watched = m_watching[&peer];
    // A new list replaces the old one. A frame without `names` therefore ends all watching and is
    // answered with two empty lists.
    watched.clear();
    if (const auto* names = frame.if_contains("names"); names && names->is_array()) {
        for (const auto& n : names->as_array()) {
            if (!n.is_string()) continue;
            const std::string name(n.as_string());
            watched.insert(name);
            (IsOnline(name) ? onlines : offlines).push_back(json::value(name));
        }
    }
    peer.Send(engine::json::Serialize(json::object{{"flag", kResFriendStatusList}, {"onlines", std::move(onlines)}, {"offlines", std::move(offlines)}}));
}

// The kept whispers are given once: forgotten after they were queued to the receiver (a store that
// cannot forget them gives them again, rather than lose them).
void StandinChatRelay::OnWhisperList(StandinChatPeer& peer) {
    json::object whispers;
    const auto kept = m_store.KeptWhispers(peer.Empire().name);
    for (const auto& whisper : kept) {
        auto line = engine::json::Parse(whisper.line);
        // A kept line that does not read is left out of the answer, and the others are still
        // given.
        if (!line || !line->is_object()) continue;
        auto& list = whispers[whisper.sender];
        if (!list.is_array()) list = json::array{};
        list.as_array().push_back(std::move(*line));
    }
    peer.Send(engine::json::Serialize(json::object{{"flag", kResWhisperList}, {"whispers", std::move(whispers)}}));
    // The last id read marks how far the receiver has been served.
    if (!kept.empty() && m_store.ForgetWhispers(peer.Empire().name, kept.back().id) != StoreResult::Saved)
        s_log.Error("whispers given to an empire could not be forgotten; they are given again");
}

} // namespace standin
