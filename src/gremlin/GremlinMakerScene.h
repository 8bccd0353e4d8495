#pragma once
// The gremlin maker scene: three ingredients go into the incubator, the server starts a twelve-hour
// incubation, the countdown runs, the egg is finished when the time is up (or at once for diamonds) and an
// animated birth reveals the new gremlin; a touch then goes back to the previous scene. The scene's root
// component; it owns the info and design windows and the incubator, and ends with the scene.
#include "core/BaseScene.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SkeletonAnimation;
class SkeletonComponent;
struct EventData;
struct SkeletonEvent;
} // namespace engine

namespace Norvik {
class UIMover;
}

namespace Norvik::Gremlin {

class GremlinIncubator;
class GremlinMakerDesignWindow;
class GremlinMakerInfoWindow;
class GremlinSingle;

class GremlinMakerScene : public BaseScene {
public:
    static constexpr float kFigureY = -285;
    static constexpr const char* kBgAssemble = "bg/bg_gacha_common_02";
    static constexpr const char* kBgBirth = "bg/bg_gacha_result_02";
    // The skeleton contents the layout loads.
    static constexpr const char* kIncubatorSkeleton = "spine/gremlin_incubator";
    static constexpr const char* kHatchSkeleton = "spine/fx_gremlin_hatch";
    static constexpr const char* kResultNameSkeleton = "spine/fx_gremlin_result_name";
    static constexpr const char* kOpenSkeleton = "spine/fx_gremlin_open";
    static constexpr const char* kGlitterSkeleton = "spine/fx_gremlin_glitter";

    static void Build(engine::Scene& scene);
    // The scene builder under its kind, the gremlin figures and the maker's popups.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::GremlinMaker; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // The start reply succeeded: the recipe is locked and the machine runs.
    void StartIncubation();
    // A finish reply succeeded: the birth of that gremlin plays.
    void MakeBorn(std::int64_t gremlinId);

    GremlinMakerInfoWindow* GetInfo() const { return m_makerInfo.Get(); }
    GremlinMakerDesignWindow* GetDesign() const { return m_makerDesign.Get(); }
    GremlinIncubator* GetIncubator() const { return m_incubator.Get(); }
    GremlinSingle* GetGremlinSingle() const { return m_gremlinSingle.Get(); }
    engine::GameObject* GetFigureObject() const { return m_goSingle.Get(); }
    engine::Image* GetBackground() const { return m_background.Get(); }
    // The show routine has released the input.
    bool IsShown() const { return m_shown; }
    bool IsDoneHatching() const { return m_isDoneHatching; }
    // The name is shown: the next touch leaves.
    bool IsCloseAnyTouch() const { return m_closeAnyTouch; }
    // The birth reactions that have run, of the six (start, back off, black start, black end, result, name).
    int BirthStepsDone() const;
    bool IsBirthStepDone(int step) const { return (m_birthDone >> step) & 1u; }

    engine::Ref<GremlinMakerInfoWindow> m_makerInfo;
    engine::Ref<GremlinMakerDesignWindow> m_makerDesign;
    engine::Ref<GremlinIncubator> m_incubator;
    engine::Ref<engine::GameObject> m_gremlinSingleRoot;
    engine::Ref<engine::GameObject> m_stage;
    engine::Ref<engine::GameObject> m_resultInfoRoot;
    engine::Ref<UIMover> m_resultMover;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_starFieldEffect;
    engine::Ref<engine::SkeletonGraphic> m_skeleton;
    engine::Ref<engine::SkeletonGraphic> m_resultGraphicName;
    engine::Ref<engine::SkeletonGraphic> m_gremlinOpen;
    engine::Ref<engine::SkeletonGraphic> m_gliter;
    // The birth animation's events, one a birth step in order; the name graphic raises the last, the
    // incubator's skeleton the others.
    static constexpr std::array<const char*, 6> kBirthEventNames = {"start",           "incubator_back_off", "gremlin_black_start",
                                                                    "gremlin_black_end", "result",            "show_name"};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    engine::Routine DoShowIncubating();
    engine::Routine DoShowAssemble();
    // After a frame: the design window appears, then `afterDesign` shows more, marking each in the count
    // it is given; ends when all have appeared.
    engine::Routine DoShowMakerWindows(std::function<void(const std::shared_ptr<int>&)> afterDesign);
    // The design window appears; ends once it has.
    engine::Routine DoShowDesign();
    engine::Routine DoStartIncubation();
    engine::Routine DoMakeBorn(std::int64_t gremlinId);
    void ResolveEvents();
    void UpdateSec();
    void ClearSkeletons();
    void ReleaseGremlinSingle();
    void LoadBackground(const char* resId);
    void OnHatchEvent(const engine::SkeletonEvent& e);
    // Runs every birth reaction (1 to 6) that has not run yet, in order.
    void RunMissingBirthSteps();
    // Runs one reaction once.
    void BirthStep(int step);

    engine::Ref<engine::GameObject> m_goSingle;
    engine::Ref<GremlinSingle> m_gremlinSingle;
    bool m_closeAnyTouch = false;
    bool m_isDoneHatching = false;
    bool m_shown = false;
    unsigned m_birthDone = 0;
    std::array<const engine::EventData*, kBirthEventNames.size()> m_birthEvents{};
};

// Loads a skeleton content onto a skeletal component; the routine ends when it is set (or found missing,
// which is logged).
engine::Routine DoLoadSkeleton(engine::Ref<engine::SkeletonComponent> target, std::string address);

} // namespace Norvik::Gremlin
