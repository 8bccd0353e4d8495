#pragma once
// Plays animations of one skeleton on numbered tracks. Each track has a current entry and a queue; entries
// report Start, Interrupt, End, Complete (each finished pass) and Event (named events at their times,
// once per pass, also when one step crosses several passes). Entry listeners run before the state's.
// Order when an entry gives way: old Interrupt, old End (unless it mixes out), new Start.
// A missing animation is logged and its entry completes at once: Start, Complete and End in the next update.
#include "engine/anim/SkeletonData.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

// A list of listeners; adding returns an id for `Remove`. Safe to change from inside a listener.
template <class... A>
class AnimSignal {
public:
    using Handler = std::function<void(A...)>;
    int operator+=(Handler h) { return Add(std::move(h)); }
    int Add(Handler h) {
        m_handlers.emplace_back(++m_next, std::move(h));
        return m_next;
    }
    void Remove(int id) { std::erase_if(m_handlers, [id](const auto& p) { return p.first == id; }); }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    void Invoke(A... args) const {
        if (m_handlers.empty()) return;
        auto copy = m_handlers;
        for (auto& [id, h] : copy) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_next = 0;
};

// One firing of a named event.
struct SkeletonEvent {
    const EventData* Data = nullptr;
    float Time = 0;
    int Int = 0;
    float Float = 0;
    std::string String;
    const std::string& Name() const;
};

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
public:
    const engine::Animation& Animation() const { return *m_animation; }
    int TrackIndex() const { return m_track; }
    // Time in the animation: wraps for looping entries, holds at the end for others.
    float AnimationTime() const;
    // At least one pass has completed.
    bool IsComplete() const;
    bool IsEmptyAnimation() const { return m_empty; }
    bool IsMissingAnimation() const { return m_missing; }
    TrackEntry* Next() const { return m_next.get(); }

    bool Loop = false;
    float TimeScale = 1;
    float TrackTime = 0;   // seconds since the entry became current (entry time scale applied)
    float Delay = 0;       // queued entries: the previous entry's track time at which this one starts
    float MixDuration = 0; // how long the entry it replaces keeps going (no blending: state only)

    AnimSignal<TrackEntry&> Start, Interrupt, End, Complete;
    AnimSignal<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    const engine::Animation* m_animation = nullptr;
    engine::Animation m_ownAnimation;  // empty and missing animations
    int m_track = 0;
    float m_last = -1;  // track time of the previous update, -1 before the first
    float m_mixTime = 0;
    bool m_empty = false;
    bool m_missing = false;
    bool m_ended = false;
    TrackEntryPtr m_next;
};

struct AnimationStateData {
    float DefaultMix = 0;
};

class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's current entry (its queue is dropped).
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of the track. `delay` <= 0: when the last entry completes (its current
    // pass for looping entries) minus the mix; > 0: at that track time of the last entry.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTracks();
    void ClearTrack(int track);
    TrackEntry* GetCurrent(int track) const;
    size_t TrackCount() const { return m_tracks.size(); }

    // Advances every track by `delta` seconds and runs the callbacks that fall due.
    void Update(float delta);
    // Poses the skeleton's bones from the current entries (setup pose where no track moves a bone).
    void Apply(Skeleton& skeleton) const;

    AnimationStateData& Data() { return m_stateData; }
    const engine::SkeletonData& GetSkeletonData() const { return *m_data; }
    float TimeScale = 1;

    AnimSignal<TrackEntry&> Start, Interrupt, End, Complete;
    AnimSignal<TrackEntry&, const SkeletonEvent&> Event;

private:
    struct Track {
        TrackEntryPtr current;
        TrackEntryPtr mixingFrom;
    };
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Queued {
        Kind kind;
        TrackEntryPtr entry;
        SkeletonEvent event;
    };
    TrackEntryPtr NewEntry(int track, std::string_view name, bool loop, bool empty);
    TrackEntryPtr AddEntry(int track, TrackEntryPtr entry, float delay);
    Track& TrackAt(int track);
    TrackEntryPtr LastOf(int track) const;
    void SetCurrent(int track, TrackEntryPtr entry);
    void EndEntry(const TrackEntryPtr& entry);
    void UpdateTrack(int index, float delta);
    void QueuePasses(const TrackEntryPtr& entry, float from, float to, bool events);
    void Queue(Kind kind, const TrackEntryPtr& entry, SkeletonEvent event = {});
    void Drain();

    SkeletonDataPtr m_data;
    AnimationStateData m_stateData;
    std::vector<Track> m_tracks;
    std::vector<Queued> m_queue;
    bool m_draining = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace engine
