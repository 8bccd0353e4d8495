/*
 * Plays skeleton animations on numbered tracks, each with a current entry, a chain of entries
 * queued behind it and at most one older entry mixing out. Update moves the track clocks and
 * switches entries, and Apply poses a skeleton from the current ones. Track changes do not call
 * listeners directly: they append to m_queue, and Drain delivers the notifications in order
 * afterwards. Listeners may therefore call back into the state, and whatever they cause joins the
 * same queue.
 */
#include "engine/anim/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// These two bound the work of one update: the passes of a very short loop under a very long step,
// and the queued entries that can follow one another within a step.
constexpr int kMaxPassesPerStep = 1000;
constexpr int kMaxEntriesPerStep = 100;
const std::string kEmptyName = "<empty>";
} // namespace

const std::string& SkeletonEvent::Name() const {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    return Data ? Data->Name : none;
}

// With a duration of 2 and a track time of 5, a looping entry is at 1 and any other holds at 2.
// Zero length is handled first because fmod by zero gives no number.
float TrackEntry::AnimationTime() const {
    float d = m_animation->Duration;
    if (d <= 0) return 0;
    if (Loop) return std::fmod(TrackTime, d);
    return std::min(TrackTime, d);
}

// A zero-length entry counts as complete once it has been advanced, since m_last is -1 until then.
// A looping entry is complete from the end of its first pass on.
bool TrackEntry::IsComplete() const {
    float d = m_animation->Duration;
    return d <= 0 ? m_last >= 0 : TrackTime >= d;
}

AnimationState::AnimationState(SkeletonDataPtr data) : m_data(std::move(data)) {
    m_stateData.DefaultMix = m_data->DefaultMix();
}

// Tells a Drain further up the call stack, which holds its own reference to the flag, that the
// members are gone.
AnimationState::~AnimationState() { *m_alive = false; }

// Growing can move the tracks, so a Track reference must not be kept across a call with a new
// index. Negative indices become 0 here, while GetCurrent and ClearTrack ignore them.
AnimationState::Track& AnimationState::TrackAt(int track) {
    track = std::max(0, track);
    if (static_cast<size_t>(track) >= m_tracks.size()) m_tracks.resize(static_cast<size_t>(track) + 1);
    return m_tracks[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current.get();
}

TrackEntryPtr AnimationState::LastOf(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    TrackEntryPtr last = m_tracks[static_cast<size_t>(track)].current;
    while (last && last->m_next) last = last->m_next;
    return last;
}

// For empty and missing entries m_animation points into the entry itself, so a TrackEntry must be
// shared through its pointer and not copied.
TrackEntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop, bool empty) {
    auto entry = std::make_shared<TrackEntry>();
    entry->m_track = std::max(0, track);
    entry->Loop = loop;
    entry->MixDuration = m_stateData.DefaultMix;
    if (empty) {
        entry->m_empty = true;
        entry->m_ownAnimation.Name = kEmptyName;
        entry->m_animation = &entry->m_ownAnimation;
    } else if (const Animation* animation = m_data->FindAnimation(name)) {
        entry->m_animation = animation;
    } else {
        // Completes at once so nothing waits for an animation that will never play.
        Log("anim").Error("skeleton {} has no animation {}", m_data->Name(), name);
        // SetCurrent raises no Start for such an entry. UpdateTrack raises Start, Complete and End
        // together on a later update, which gives the caller time to attach listeners to the
        // returned entry.
        entry->m_missing = true;
        entry->Loop = false;
        entry->m_ownAnimation.Name = std::string(name);
        entry->m_animation = &entry->m_ownAnimation;
    }
    return entry;
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& entry, SkeletonEvent event) {
    m_queue.push_back(Queued{kind, entry, std::move(event)});
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
    // Several paths can end the same entry; the flag keeps it to one End.
    if (!entry || entry->m_ended) return;
    entry->m_ended = true;
    Queue(Kind::End, entry);
}

void AnimationState::SetCurrent(int track, TrackEntryPtr entry) {
    Track& t = TrackAt(track);
    TrackEntryPtr old = t.current;
    t.current = entry;
    // Marks the entry as not yet advanced, which lets events at time 0 fire on its first step.
    entry->m_last = -1;
    if (old) {
        // Drops whatever was queued behind the old entry. When UpdateTrack promotes a queued entry
        // it holds that entry itself, and the rest of the chain hangs on the new one.
        old->m_next.reset();
        Queue(Kind::Interrupt, old);
        // Only an entry that has played keeps going through the mix; one set and replaced in the same
        // frame ends at once.
        if (entry->MixDuration > 0 && old->m_last >= 0) {
            // A track has room for one outgoing entry, so an earlier mix is cut off here.
            if (t.mixingFrom) EndEntry(t.mixingFrom);
            t.mixingFrom = old;
            old->m_mixTime = 0;
        } else {
            EndEntry(old);
        }
    }
    if (!entry->m_missing) Queue(Kind::Start, entry);
}

// Outside a listener call, Start has already been delivered when this returns, so a Start listener
// added to the returned entry comes too late for it. The state's own Start listeners do hear it.
TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = NewEntry(track, name, loop, false);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

// The delay of a queued entry is a time on the clock of the entry before it. On a free track the
// entry becomes current at once and the delay is a plain wait.
TrackEntryPtr AnimationState::AddEntry(int track, TrackEntryPtr entry, float delay) {
    TrackEntryPtr last = LastOf(track);
    if (!last) {
        entry->Delay = std::max(0.0f, delay);
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    last->m_next = entry;
    // Zero or less means relative to the end of the last entry's present pass, less the mix. A
    // loop of length 2 at track time 5 ends its pass at 6, so with a mix of 0.2 the switch comes
    // at 5.8.
    if (delay <= 0) {
        float duration = last->Animation().Duration;
        if (duration != 0) {
            if (last->Loop)
                delay += duration * (1 + std::floor(last->TrackTime / duration));
            else
                delay += std::max(duration, last->TrackTime);
            delay -= entry->MixDuration;
        } else {
            // A last entry without length has no end to wait for, so the switch comes on the next
            // update.
            delay = last->TrackTime;
        }
    }
    entry->Delay = delay;
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return AddEntry(track, NewEntry(track, name, loop, false), delay);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = NewEntry(track, {}, false, true);
    // Set before SetCurrent, which reads it to decide whether the old entry mixes out or ends at
    // once.
    entry->MixDuration = std::max(0.0f, mixDuration);
    SetCurrent(track, entry);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    mixDuration = std::max(0.0f, mixDuration);
    if (delay <= 0) delay -= mixDuration;
    auto entry = AddEntry(track, NewEntry(track, {}, false, true), delay);
    entry->MixDuration = mixDuration;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return;
    Track& t = m_tracks[static_cast<size_t>(track)];
    if (t.mixingFrom) EndEntry(t.mixingFrom);
    if (t.current) {
        t.current->m_next.reset();  // queued entries never started: they vanish without events
        EndEntry(t.current);
    }
    t.current.reset();
    t.mixingFrom.reset();
    Drain();
}

void AnimationState::ClearTracks() {
    bool draining = m_draining;
    // The flag turns the Drain inside each ClearTrack into a no-op, so listeners run when all
    // tracks are gone. Restoring the old value leaves delivery to the outer Drain if a listener
    // called this.
    m_draining = true;  // one drain after all tracks
    for (size_t i = 0; i < m_tracks.size(); ++i) ClearTrack(static_cast<int>(i));
    m_tracks.clear();
    m_draining = draining;
    Drain();
}

// Queues the events and completions that lie after from and up to and including to. A from of -1
// stands for a first step, which brings in events at time 0; consecutive steps share only the
// boundary, so no event fires twice.
void AnimationState::QueuePasses(const TrackEntryPtr& entry, float from, float to, bool events) {
    const Animation& a = entry->Animation();
    const float d = a.Duration;
    auto fire = [&](float lo, float hi) {
        if (!events) return;
        for (const EventKey& e : a.Events) {
            if (e.Time > lo && e.Time <= hi) Queue(Kind::Event, entry, SkeletonEvent{e.Data, e.Time, e.Int, e.Float, e.String});
        }
    };
    if (d <= 0) {
        if (from < 0) {
            fire(-1, 0);
            Queue(Kind::Complete, entry);
        }
        return;
    }
    if (!entry->Loop) {
        // The end was reached in an earlier step, and Complete has already been queued.
        if (from >= d) return;
        fire(from, std::min(to, d));
        if (to >= d) Queue(Kind::Complete, entry);
        return;
    }
    int first = from < 0 ? 0 : static_cast<int>(std::floor(from / d));
    const int last = static_cast<int>(std::floor(to / d));
    // After a huge step only the latest passes are replayed; older ones are dropped without
    // events.
    if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
    // With length 1, going from 0.5 to 2.25 covers passes 0 to 2: events after 0.5, then a whole
    // pass, then events up to 0.25, with completions at 1 and 2.
    for (int k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * d;
        fire(k == first ? from - base : -1, std::min(to - base, d));
        if (base + d <= to && base + d > from) Queue(Kind::Complete, entry);
    }
}

void AnimationState::UpdateTrack(int index, float delta) {
    Track& t = m_tracks[static_cast<size_t>(index)];
    TrackEntryPtr cur = t.current;
    if (!cur) return;

    if (TrackEntryPtr from = t.mixingFrom) {
        float before = from->TrackTime;
        from->TrackTime += delta * from->TimeScale;
        QueuePasses(from, before, from->TrackTime, false);  // a mixing-out entry completes, but raises no events
        from->m_last = from->TrackTime;
        from->m_mixTime += delta;
        // The incoming entry's mix duration decides how long the outgoing one lasts.
        if (from->m_mixTime >= cur->MixDuration) {
            t.mixingFrom.reset();
            EndEntry(from);
        }
    }

    if (cur->Delay > 0) {  // a first entry added with a delay waits before its time runs
        cur->Delay -= delta;
        if (cur->Delay > 0) return;
        // Only the time beyond the wait is played: a delay of 0.1 and a step of 0.25 leave 0.15.
        delta = -cur->Delay;
        cur->Delay = 0;
    }

    float step = delta * cur->TimeScale;
    // Each turn either uses up the step or hands the remainder to the next entry.
    for (int guard = 0; cur && guard < kMaxEntriesPerStep; ++guard) {
        TrackEntryPtr next = cur->m_next;
        if (cur->m_missing) {
            Queue(Kind::Start, cur);
            Queue(Kind::Complete, cur);
            cur->m_last = 0;
            cur->m_next.reset();
            EndEntry(cur);
            m_tracks[static_cast<size_t>(index)].current = next;
            if (!next) break;
            // The follower starts right away, since its delay refers to the clock of an entry that
            // never ran.
            next->Delay = 0;
            next->m_last = -1;
            if (!next->m_missing) Queue(Kind::Start, next);
            cur = next;
            step = 0;
            continue;
        }
        const float from = cur->m_last < 0 ? -1 : cur->TrackTime;
        const float to = cur->TrackTime + step;
        if (next && to >= next->Delay) {
            // Events of the old entry stop at the switch time, even though its clock runs on to
            // the end of the step. The maximum covers a switch time that has already passed.
            QueuePasses(cur, from, std::max(next->Delay, from), true);
            cur->TrackTime = to;
            cur->m_last = to;
            float over = to - next->Delay;
            // The overshoot is divided by the old time scale and multiplied by the new one: 0.2
            // over at scale 2 is 0.1 of real time, or 0.05 at scale 0.5.
            float leftover = cur->TimeScale != 0 ? over / cur->TimeScale : 0;
            next->Delay = 0;
            SetCurrent(index, next);
            cur = next;
            step = leftover * cur->TimeScale;
            continue;
        }
        QueuePasses(cur, from, to, true);
        cur->TrackTime = to;
        cur->m_last = to;
        Track& track = m_tracks[static_cast<size_t>(index)];
        if (cur->m_empty && !next && !track.mixingFrom && cur->TrackTime >= cur->MixDuration) {
            // An empty animation ends its track once its mix is over.
            EndEntry(cur);
            track.current.reset();
        }
        break;
    }
}

void AnimationState::Update(float delta) {
    delta *= TimeScale;
    // A negative step would run the clocks backwards, so it counts as no time at all.
    if (delta < 0) delta = 0;
    for (size_t i = 0; i < m_tracks.size(); ++i) UpdateTrack(static_cast<int>(i), delta);
    Drain();
}

void AnimationState::Drain() {
    // A call from inside a listener returns here; the loop already running picks up what was
    // added.
    if (m_draining) return;
    m_draining = true;
    auto alive = m_alive;  // a listener may destroy the state
    // Listeners can append to the queue and make it reallocate, hence the index and the copy of
    // each item. The copy also keeps the entry alive if the state is destroyed.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        Queued q = m_queue[i];
        TrackEntry& e = *q.entry;
        switch (q.kind) {
        case Kind::Start:
            e.Start.Invoke(e);
            if (*alive) Start.Invoke(e);
            break;
        case Kind::Interrupt:
            e.Interrupt.Invoke(e);
            if (*alive) Interrupt.Invoke(e);
            break;
        case Kind::End:
            e.End.Invoke(e);
            if (*alive) End.Invoke(e);
            break;
        case Kind::Complete:
            e.Complete.Invoke(e);
            if (*alive) Complete.Invoke(e);
            break;
        case Kind::Event:
            e.Event.Invoke(e, q.event);
            if (*alive) Event.Invoke(e, q.event);
            break;
        }
        // From here on no member may be touched, not even to reset m_draining.
        if (!*alive) return;
    }
    m_queue.clear();
    m_draining = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting from the setup pose keeps bones that no track animates from holding an earlier
    // animation's position.
    skeleton.SetBonesToSetupPose();
    // Timelines address bones by index, which only fits a skeleton built from the same data.
    // Another skeleton is left in its setup pose.
    if (&skeleton.Data() == m_data.get()) {
        auto& bones = skeleton.Bones();
        // Positions are assigned, not added, so on a shared bone the track with the higher index
        // wins. Entries mixing out do not affect the pose.
        for (const Track& t : m_tracks) {
            const TrackEntry* cur = t.current.get();
            if (!cur || cur->m_empty || cur->m_missing) continue;
            const float time = cur->AnimationTime();
            for (const BoneTimeline& tl : cur->Animation().Bones) {
                const auto& keys = tl.Keys;
                // A timeline needs at least one key, and its keys must be in ascending time for
                // the search below.
                float x = keys.front().X, y = keys.front().Y;
                if (time >= keys.back().Time) {
                    x = keys.back().X;
                    y = keys.back().Y;
                } else if (time > keys.front().Time) {
                    // The time lies between the first and last key here, so both neighbours exist.
                    // Keys at 0 and 2 with X 0 and 10 give 2.5 at time 0.5.
                    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float v, const BoneKey& k) { return v < k.Time; });
                    const BoneKey& b = *it;
                    const BoneKey& a = *(it - 1);
                    float u = b.Time > a.Time ? (time - a.Time) / (b.Time - a.Time) : 1;
                    x = a.X + (b.X - a.X) * u;
                    y = a.Y + (b.Y - a.Y) * u;
                }
                Bone& bone = bones[static_cast<size_t>(tl.Bone)];
                // Key values are offsets from the bone's setup position.
                bone.X = bone.Data().X + x;
                bone.Y = bone.Data().Y + y;
            }
        }
    }
    // Comes last because world transforms follow from the local positions set above.
    skeleton.UpdateWorldTransform();
}

} // namespace engine
