#pragma once
// Line effects: the beam weapon's laser (`F2DLaser`, a line from the laser to its end point with a hit
// effect there) and a frame-animated beam (`F2DBeam`) that the battle keeps but does not drive. Both sit
// on pooled templates.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pool/SpawnPool.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace Norvik::War {

class F2DLaser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> HitEffect;
    float HitOffset = 0;
    bool useLaserRotation = false;
    float MaxLength = 0;
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    // x, y: the main texture's scale; z, w: the noise texture's.
    struct Vector4 {
        float x = 1, y = 1, z = 1, w = 1;
    } Length;
    bool LaserSaver = false;
    bool UpdateSaver = false;

    // Stores the end point and turns the laser towards it.
    void SetData(engine::Vector3 target);
    void EnablePrepare();
    void DisablePrepare();

    engine::LineRenderer* Laser() const { return m_laser.Get(); }
    engine::Vector3 EndPosition() const { return m_endPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> m_laser;
    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    std::vector<engine::Ref<engine::ParticleSystem>> Hit;
    engine::Vector3 m_endPosition{};
};

class F2DBeam : public engine::Behaviour, public engine::IPoolListener {
public:
    bool m_oneShot = false;
    std::vector<std::string> m_beamFrames;  // texture names
    float m_frameStep = 0.1f;
    float m_beamScale = 1;
    bool m_animateUV = false;
    float m_uvTime = 1;
    engine::Ref<engine::Transform> m_rayMuzzle;
    engine::Ref<engine::Transform> m_rayImpact;

    // Turns the beam towards `target`, keeps both, measures and turns the muzzle and impact.
    void SetData(engine::Vector3 target, std::function<void(engine::Vector3)> hitCallback);

    int FrameNo() const { return m_frameNo; }
    int FrameTimerId() const { return m_frameTimerID; }
    float BeamLength() const { return m_beamLength; }
    engine::LineRenderer* Line() const { return m_lineRenderer.Get(); }

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Measure();
    void ShowFrame(int index);
    void NextFrame();

    engine::Ref<engine::LineRenderer> m_lineRenderer;
    int m_frameNo = 0;
    int m_frameTimerID = -1;
    float m_beamLength = 0;
    float m_initialBeamOffset = 0;
    float m_animateUVTime = 0;
    std::function<void(engine::Vector3)> m_hitCallback;
    engine::Vector3 m_target{};
};

} // namespace Norvik::War
