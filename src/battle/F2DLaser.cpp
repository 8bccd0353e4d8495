/*
 * Stretches a line renderer from an object to a target point and keeps its textures and marker
 * effects in step. For the laser, `SetData` stores the end and `Update` redraws the line towards
 * it until `DisablePrepare` sets `UpdateSaver`; `EnablePrepare` lifts that again. The beam is
 * measured in `SetData` and, unless it is one-shot, again in each `Update`. Its texture frames are
 * stepped by a `F2DTime` timer that starts on spawn and is cancelled on despawn.
 */
#include "battle/F2DLaser.h"

#include "battle/F2DTime.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Norvik::War {

using engine::Vector3;

namespace {
// A point at the object's own position gives no direction, so the old rotation stays.
void TurnTowards(engine::Transform& t, Vector3 point) {
    const Vector3 d = point - t.position();
    if (d.Magnitude() > 0) t.SetLocalEulerAngles(engine::Quaternion::LookRotation(d).EulerAngles());
}
// The particle systems of the children of `go` (not its own).
std::vector<engine::Ref<engine::ParticleSystem>> ChildParticles(engine::GameObject& go) {
    std::vector<engine::Ref<engine::ParticleSystem>> out;
    for (size_t i = 0; i < go.childCount(); ++i) {
        for (auto* ps : go.GetChild(i)->GetComponentsInChildren<engine::ParticleSystem>(true)) out.emplace_back(ps);
    }
    return out;
}
} // namespace

// ---- F2DLaser ----

void F2DLaser::Start() {
    // Until this has run the line is null and the effect lists are empty, so an earlier
    // `EnablePrepare` only clears `UpdateSaver`; `Update` then starts the effects and the line.
    m_laser = GetComponent<engine::LineRenderer>();
    Effects = ChildParticles(gameObject());
    if (auto* hit = HitEffect.Get()) Hit = ChildParticles(*hit);
}

void F2DLaser::SetData(Vector3 target) {
    m_endPosition = target;
    TurnTowards(transform(), target);
}

void F2DLaser::Update() {
    auto* laser = m_laser.Get();
    // These scales come from the `Length` that the previous update computed, and they are written
    // even while `UpdateSaver` holds the rest back.
    if (laser) {
        laser->material.SetTextureScale("_MainTex", {Length.x, Length.y});
        laser->material.SetTextureScale("_Noise", {Length.z, Length.w});
    }
    if (!laser || UpdateSaver) return;
    const Vector3 own = transform().position();
    laser->SetPositionCount(2);
    laser->SetPosition(0, own);
    laser->SetPosition(1, m_endPosition);
    if (auto* hit = HitEffect.Get()) {
        hit->transform().SetPosition(m_endPosition);
        if (useLaserRotation)
            hit->transform().SetLocalEulerAngles(transform().localEulerAngles());
        else
            TurnTowards(hit->transform(), m_endPosition);
    }
    for (auto& ref : Effects) {
        if (auto* ps = ref.Get(); ps && !ps->isPlaying()) ps->Play();
    }
    const float distance = Vector3::Distance(own, m_endPosition);
    // Tiling grows with distance so the pattern is not stretched: a `MainTextureLength` of 0.5
    // over a distance of 8 gives 4 repeats.
    Length.x = MainTextureLength * distance;
    Length.z = NoiseTextureLength * distance;
    // The line is shown only after both points are set, and `LaserSaver` lets this happen once;
    // later switching is left to the two prepare methods.
    if (!laser->enabled() && !LaserSaver) {
        LaserSaver = true;
        laser->SetEnabled(true);
    }
}

void F2DLaser::EnablePrepare() {
    if (auto* laser = m_laser.Get()) laser->SetEnabled(true);
    UpdateSaver = false;
    for (auto& ref : Effects) {
        if (auto* ps = ref.Get(); ps && !ps->isPlaying()) ps->Play();
    }
}

void F2DLaser::DisablePrepare() {
    if (auto* laser = m_laser.Get()) laser->SetEnabled(false);
    // Without this flag the next `Update` would start the effects stopped below again.
    UpdateSaver = true;
    for (auto& ref : Effects) {
        if (auto* ps = ref.Get(); ps && ps->isPlaying()) ps->Stop();
    }
}

// ---- F2DBeam ----

void F2DBeam::Awake() {
    m_lineRenderer = GetComponent<engine::LineRenderer>();
    if (auto* line = m_lineRenderer.Get(); line && !m_animateUV && !m_beamFrames.empty()) line->material.mainTexture = m_beamFrames[0];
    // A random start offset keeps several beams from scrolling in step.
    m_initialBeamOffset = engine::Random::Range(0.0f, 5.0f);
}

void F2DBeam::OnSpawned() {
    if (m_oneShot) Measure();
    if (m_beamFrames.size() > 1) {
        ShowFrame(0);
        // Frame 0 is already showing, so one tick fewer than the frame count is enough: 4 frames
        // at a step of 0.1 take 3 ticks, and the last frame then stays.
        if (auto* time = F2DTime::Instance())
            m_frameTimerID = time->AddTimer(m_frameStep, static_cast<int>(m_beamFrames.size()) - 1, [this] { NextFrame(); }, this);
        m_frameNo = 1;
    }
}

void F2DBeam::OnDespawned() {
    m_frameNo = 0;
    // The id may belong to a timer that has already run out, which `RemoveTimer` ignores; -1 means
    // none was started.
    if (m_frameTimerID != -1) {
        if (auto* time = F2DTime::Instance()) time->RemoveTimer(m_frameTimerID);
        m_frameTimerID = -1;
    }
}

void F2DBeam::ShowFrame(int index) {
    if (auto* line = m_lineRenderer.Get(); line && index >= 0 && static_cast<size_t>(index) < m_beamFrames.size())
        line->material.mainTexture = m_beamFrames[static_cast<size_t>(index)];
}

void F2DBeam::NextFrame() {
    ShowFrame(m_frameNo);
    ++m_frameNo;
    if (static_cast<size_t>(m_frameNo) >= m_beamFrames.size()) m_frameNo = 0;
}

void F2DBeam::Update() {
    if (m_animateUV) {
        m_animateUVTime += engine::Time::deltaTime();
        // The offset restarts after one second, so with `m_uvTime` 3 and a start offset of 2 it
        // runs from 2 to 5 and jumps back.
        if (m_animateUVTime > 1.0f) m_animateUVTime = 0;
        if (auto* line = m_lineRenderer.Get())
            line->material.SetTextureOffset("_MainTex", {m_animateUVTime * m_uvTime + m_initialBeamOffset, 0});
    }
    if (!m_oneShot) Measure();
    if (auto* muzzle = m_rayMuzzle.Get()) muzzle->SetPosition(transform().position());
    if (auto* impact = m_rayImpact.Get()) impact->SetPosition(m_target);
}

// Also runs the hit callback, so a beam that is not one-shot calls it on every update.
void F2DBeam::Measure() {
    m_beamLength = Vector3::Distance(transform().position(), m_target);
    if (auto* line = m_lineRenderer.Get()) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        // The end lies on the z axis, so it is the turn made in `SetData` that aims it.
        line->SetPosition(1, {0, 0, m_beamLength});
        line->material.SetTextureScale("_MainTex", {m_beamLength * m_beamScale / 10.0f, 1});
    }
    if (m_hitCallback) m_hitCallback(m_target);
}

void F2DBeam::SetData(Vector3 target, std::function<void(Vector3)> hitCallback) {
    TurnTowards(transform(), target);
    m_target = target;
    // Stored before `Measure`, which already calls it once from inside this method.
    m_hitCallback = std::move(hitCallback);
    Measure();
    // Both markers turn from where they stand now; `Update` later moves them onto these very
    // points, where no direction is left.
    if (auto* muzzle = m_rayMuzzle.Get()) TurnTowards(*muzzle, transform().position());
    if (auto* impact = m_rayImpact.Get()) TurnTowards(*impact, target);
}

} // namespace Norvik::War
