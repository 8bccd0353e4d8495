/*
 * Plays tweens and callbacks placed at offsets on one timeline. The building methods add items and
 * move the end of the timeline; a tween must pass `Adopt` before `Place` stores it. `Render` then
 * turns the sequence's time into a time for each child, using the last shown time and loop to
 * choose the direction and to find the callbacks just crossed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() { m_ease = Ease::Linear; }

Sequence::~Sequence() {
    // Handles to children may outlive the sequence: they read dead and lose their parent pointer.
    for (auto& item : m_items) {
        if (item.tween) {
            item.tween->m_parent = nullptr;
            item.tween->MarkKilledSilently();
        }
    }
}

bool Sequence::Adopt(Tween& tween) {
    if (&tween == this || tween.m_killed || tween.m_parent || tween.m_startFired) {
        Log("tween").Error("a tween that is killed, started or already nested cannot join a sequence");
        return false;
    }
    // The timeline needs a finite span from each child to know where it ends.
    if (tween.m_loops < 0) {
        Log("tween").Warn("an endless tween inside a sequence plays one loop");
        tween.m_loops = 1;
    }
    tween.m_parent = this;
    tween.m_playing = true;
    return true;
}

void Sequence::Place(float at, Tween& tween) {
    m_items.push_back(Item{at, tween.shared_from_this(), nullptr});
    m_lastStart = at;
    // An inserted tween may end before the current end: at 0.5 with span 1, a duration of 2 stays
    // 2; with span 3 it becomes 3.5.
    m_duration = std::max(m_duration, at + tween.Span());
}

Sequence& Sequence::Append(Tween& tween) {
    if (Adopt(tween)) Place(m_duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Adopt(tween)) Place(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    if (Adopt(tween)) Place(std::max(0.0f, atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    m_duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    // Offsets, last start and duration move together, so a later `Join` still lines up with the
    // last tween.
    for (auto& item : m_items) item.at += seconds;
    m_lastStart += seconds;
    m_duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    // Takes no time and leaves `m_lastStart` alone, so a following `Join` still refers to the last
    // tween.
    m_items.push_back(Item{m_duration, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback fn) {
    atSeconds = std::max(0.0f, atSeconds);
    m_items.push_back(Item{atSeconds, nullptr, std::move(fn)});
    m_duration = std::max(m_duration, atSeconds);
    return *this;
}

void Sequence::RewindChildren() {
    // Backwards, so that when several children drive one property, the earliest one writes its
    // start value last. Children that never started have no start value to return to.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->tween && it->tween->m_startupDone) it->tween->GotoAsChild(0, false);
    }
}

void Sequence::Render(float localTime, int loop, bool fire) {
    // The sequence's own ease reshapes its timeline.
    float t = m_duration > 0 ? EasedFraction(localTime) * m_duration : 0;
    // A time of -1 lets callbacks at 0 count as crossed. Odd yoyo loops normally keep the old
    // time, so the falling `t` takes the backward branch.
    if (loop != m_loop) {
        if (m_loop >= 0 && m_loopType != LoopType::Yoyo) {
            RewindChildren();
            m_time = -1;
        } else if (m_loop < 0 || (loop % 2) == 0) {
            m_time = -1;
        }
        m_loop = loop;
    }
    // Hold a reference: a callback may kill the sequence and drop the manager's share.
    auto keep = shared_from_this();
    if (t >= m_time) {
        const float prev = m_time;
        // Indexed with the size read anew each round, because a callback may add items and
        // invalidate iterators.
        for (size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            if (item.tween) {
                if (t < item.at) continue;
                item.tween->GotoAsChild(std::min(t - item.at, item.tween->Span()), fire);
            } else if (fire && item.at > prev && item.at <= t && item.callback) {
                auto fn = item.callback;  // the callback may add items
                fn();
            }
            if (m_killed) return;
        }
    } else {
        // Going back undoes later children first and runs none of the sequence's callback items.
        for (size_t i = m_items.size(); i-- > 0;) {
            Item& item = m_items[i];
            if (!item.tween || !item.tween->m_startupDone) continue;
            item.tween->GotoAsChild(std::clamp(t - item.at, 0.0f, item.tween->Span()), fire);
            if (m_killed) return;
        }
    }
    m_time = t;
}

void Sequence::ReleaseTargets() {
    for (auto& item : m_items) {
        if (item.tween) {
            item.tween->m_parent = nullptr;
            item.tween->MarkKilledSilently();
        }
    }
    m_items.clear();
}

bool Sequence::LinksAlive() const {
    if (!Tween::LinksAlive()) return false;
    for (auto& item : m_items) {
        if (item.tween && !item.tween->LinksAlive()) return false;
    }
    return true;
}

} // namespace engine
