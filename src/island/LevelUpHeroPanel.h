#pragma once
// Announces that an island's governor gained levels through a building upgrade: name, grade, portrait and
// four stats with their gains. A part of the island reward popup, which fills it from the reply's
// governor record, asks whether there is anything to show, plays it and closes it; it lives with that host.
#include "core/IslandRules.h"
#include "island/IslandRewardWindow.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvik::Island {

class LevelUpHeroPanelView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Image> m_grade, m_portrait;
    engine::Ref<engine::Text> m_levelCur, m_levelNext;
    engine::Ref<engine::Text> m_descDamage, m_descShield, m_descGov, m_descLeadership;
    engine::Ref<UIButtonOne> m_btnCloseOne;
    engine::Ref<engine::GameObject> m_BuffTransform, m_BuffObj;

    // "{0} {1} <color=green>(+{2})</color>" with a gain above 0, else "{0} {1}".
    static std::string StatLine(const std::string& title, int value, int gain);

protected:
    void Start() override;

private:
    bool m_buffShown = false;
};

class LevelUpHeroPanel : public engine::Behaviour, public IIslandHeroLevelUp, public WithView<LevelUpHeroPanelView> {
public:
    using RewardHero = IslandReward::Hero;

    static LevelUpHeroPanel& Create(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(const std::optional<RewardHero>& rewardHero) override;
    bool IsLevelUp() const override;
    void Show() override;
    engine::Routine DoPlay();
    // Runs `DoPlay` on the panel and then `completed` (not when the panel goes first).
    void Play(std::function<void()> completed) override;
    void Close() override;
    void OnClick_Close() { m_isPlaying = false; }
    std::int64_t HeroId() const { return m_rewardHero ? m_rewardHero->uid : 0; }
    bool IsPlaying() const { return m_isPlaying; }
    void SetSkeleton(engine::SkeletonGraphic* skeleton);

protected:
    void Start() override;

private:
    void UpdateView_LevelUpBefore();
    void UpdateView_LevelUpAfter();
    engine::Routine DoPlayOn();
    engine::Routine DoPlayExit();

    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    std::optional<RewardHero> m_rewardHero;
    bool m_isPlaying = false;
};

} // namespace Norvik::Island
