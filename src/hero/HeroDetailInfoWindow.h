#pragma once
// One hero presented large: `HeroDetailInfoWindowView` holds the widgets (name, job, grade, the four stat
// totals, skill and ability rows, the text block and the figure), which the recruitment reveal and the
// medal exchange fill directly as well; `HeroDetailInfoWindow` shows an owned hero in it, framed by a
// skeletal frame animation that reveals the text block. The window's opener holds it; it releases its
// figure when it closes.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerHero.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
struct EventData;
} // namespace engine

namespace Norvik {
struct HeroJobData;
class UIButtonOne;
class UIMover;
} // namespace Norvik

namespace Norvik::Hero {

class HeroDesignAllWindow;
class HeroSingle;
class HeroSingleHolder;

// Loads the skeleton descriptor at `address` onto `graphic` (on the persistent runner, so a window that
// is hidden meanwhile still gets it); `loaded` runs afterwards while the graphic lives, with whether it
// has data now. The handle runs until the load has ended.
engine::RoutineHandle LoadUiSkeleton(engine::SkeletonGraphic& graphic, std::string address, std::function<void(bool)> loaded = {});

// The figure and grade of a hero view: the grade badge anchored by grade and loaded as a single sprite,
// and at most one figure under the hero root.
class HeroFigureView : public engine::Behaviour {
public:
    // Where the grade badge stands: below grade 5, and from grade 5 on.
    static constexpr engine::Vector2 kGradeAnchor{263, -30};
    static constexpr engine::Vector2 kGradeAnchorHigh{287, -83};

    // The layout both hero presentation windows share, under their full-screen `root`: the hero root on
    // the left with the figure's holder, the rotate button below it, and the text block on the right with
    // its header of name, job and grade badge. Returns the header.
    engine::GameObject& BuildLayout(engine::Scene& scene, engine::GameObject& root);

    // Anchors the badge by grade and hides it until its sprite arrives; shown only with a sprite.
    void SetGrade(int grade);
    void SingleImage(int imageId) { m_heroImageId = imageId; }
    int HeroImageId() const { return m_heroImageId; }
    // Releases the figure, then (for an image id above 0) spawns the id's figure with the waiting
    // spinner; once placed it says its Show line and is touchable. `completed` runs also when no figure
    // came.
    void LoadSingle(std::function<void()> completed);
    void ReleaseHeroSingle();

    engine::GameObject* HeroRoot() const { return m_heroRoot.Get(); }
    HeroSingle* GetHeroSingle() const;
    UIButtonOne* RotateButton() const { return m_rotateButton.Get(); }

    engine::Ref<engine::GameObject> m_basicObject;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Text> m_nameTitle;
    engine::Ref<engine::Text> m_jobTitle;
    engine::Ref<engine::GameObject> m_heroRoot;
    engine::Ref<UIButtonOne> m_rotateButton;
    engine::Ref<HeroSingleHolder> m_heroSingle;

protected:
    // The rotate button's caption.
    void Start() override;
    void OnDestroy() override;

    int m_heroImageId = 0;

private:
    int m_gradeRequest = 0;
};

class HeroDetailInfoWindowView : public HeroFigureView {
public:
    // A stat row: its icon, title and number.
    struct Stat {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> number;
        // The icon "icon_stat_{0:D3}" of `statNumber`, the title, the value thousands-separated.
        void Set(int statNumber, const std::string& titleText, std::int64_t value);
    };
    // A skill row: its icon and label.
    struct Skill {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> label;
        // The label (hidden when empty) and the icon at native size (hidden without a sprite).
        void Set(const std::string& text, const std::optional<engine::Sprite>& sprite);
    };

    void HeroName(const std::string& name);
    void JobName(const std::string& name);
    void HeroGrade(int grade) { SetGrade(grade); }
    void AttackInfo(int statNumber, const std::string& title, std::int64_t value) { m_attack.Set(statNumber, title, value); }
    void DefenseInfo(int statNumber, const std::string& title, std::int64_t value) { m_defense.Set(statNumber, title, value); }
    void AdminInfo(int statNumber, const std::string& title, std::int64_t value) { m_admin.Set(statNumber, title, value); }
    void LeaderShipInfo(int statNumber, const std::string& title, std::int64_t value) { m_leaderShip.Set(statNumber, title, value); }
    // "{skill name} Lv{level}" with the skill's icon for an id above 0; an empty row otherwise.
    void SetSkill(int skillId, int level);
    // "{job name} Lv{level}" with the job's ability icon; an empty row without a job row.
    void SetAbility(const HeroJobData* job, int level);
    void HeroBasicInfoVisible(bool visible);
    bool IsBasicInfoVisible() const;
    // The status title, the four stat rows and the skill and ability rows, built into the text block.
    void BuildDetailRows(engine::Scene& scene);
    // Name, job, grade, figure id, the four status totals, skill and ability of a hero record.
    void SetHero(const Player::PlayerHero::Info& hero);

    engine::Ref<engine::Text> m_heroInfoTitle;
    engine::Ref<engine::Text> m_statusInfoTitle;
    engine::Ref<engine::Text> m_skillInfoTitle;
    Stat m_attack, m_defense, m_admin, m_leaderShip;
    Skill m_skill, m_ability;

protected:
    void Start() override;
};

class HeroDetailInfoWindow : public BaseWindow, public WithView<HeroDetailInfoWindowView> {
public:
    static constexpr const char* kPrefabAddress = "HeroDetailInfoWindow";
    // The frame animation's content and names (the layout's values).
    static constexpr const char* kFrameAddress = "spine/fx_hero_detail";
    static constexpr const char* kIdleAniName = "idle";
    static constexpr const char* kEventName = "show_text";

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Fills the view with an owned hero; none does nothing.
    void SetDetail(Player::PlayerHero::InfoPtr heroInfo);
    // The frame shrinks and the text block hides; once shown the figure loads, and when it stands the
    // frame routine starts and the header slides in. `completed` runs right after the load starts.
    void Show(Action completed = {}, bool ani = true) override;
    // The header slides out; once closed the frame shrinks, the text block hides, the figure goes back.
    void Close(Action completed = {}, bool ani = true) override;
    // Plays the frame animation once; its reveal event shows the text block; `completed` at its end. A
    // frame that cannot play shows the text block at once.
    void PlayIdle(std::function<void()> completed);
    void OnClick_Rotate();
    void OnClick_OK();

    HeroDesignAllWindow* GetDesignAll() const;
    const Player::PlayerHero::InfoPtr& GetHeroInfo() const { return m_heroInfo; }
    bool IsFrameLoading() const { return m_frameLoad.IsRunning(); }

    engine::Ref<UIMover> m_head;
    engine::Ref<BaseWindow> m_heroDesignAllWindow;
    engine::Ref<engine::SkeletonGraphic> m_skeleton;
    engine::Ref<UIButtonOne> m_okButton;
    std::string m_idleAniName = kIdleAniName;
    std::string m_eventName = kEventName;

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine DoPlayIdle(std::function<void()> completed);
    void FrameLoaded();
    void ResetFrame();

    const engine::EventData* m_eventData_name = nullptr;
    Player::PlayerHero::InfoPtr m_heroInfo;
    engine::RoutineHandle m_frameLoad;
};

} // namespace Norvik::Hero
