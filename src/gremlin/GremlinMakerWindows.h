#pragma once
// The two windows over the incubator. The info window shows what the chosen ingredients predict and
// carries the start and finish buttons; the design window keeps the slots in step with the recipe, shows
// the countdown, its gauge and the quick-finish price, and holds the result panel the birth fills. Both
// redraw whenever `PlayerSelect.GremlinHatch` is set or force-notified. Parts of the maker scene.
#include "player/PlayerGremlinInfo.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace Norvik {
class UIFader;
} // namespace Norvik

namespace Norvik::Gremlin {

class GremlinIncubator;
class GremlinMakerDesignOne;
class GremlinMakerScene;
class GremlinPartsEquipWindow;

class GremlinMakerInfoWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title, m_typeTitle, m_typeDesc, m_gradeTitle, m_gradeDesc, m_levelTitle, m_levelDesc, m_mainTitle,
        m_mainDesc;
    engine::Ref<UIButtonOne> m_startButtonOne, m_cancelButtonOne, m_endButtonOne;

    void SetGradeDesc(const std::string& text);
    void SetLevelDesc(const std::string& text);
    void SetTypeDesc(const std::string& text);
    void SetMainDesc(const std::string& text);
    void SetIsBtnStartActive(bool on);
    void SetIsBtnCancelActive(bool on);
    void SetIsBtnEndActive(bool on);
    UIButtonOne* BtnStartOne() const { return m_startButtonOne.Get(); }
    UIButtonOne* BtnEndOne() const { return m_endButtonOne.Get(); }
    UIButtonOne* BtnCancelOne() const { return m_cancelButtonOne.Get(); }

protected:
    void Start() override;
};

class GremlinMakerInfoWindow : public BaseWindow {
public:
    engine::Ref<GremlinMakerInfoWindowView> m_view;
    engine::Ref<GremlinMakerScene> m_makerScene;

    void Init(Action completed = {}) override;
    void CompletedIncubation();
    void UpdateGremlinHatch(const std::shared_ptr<Player::PlayerGremlinInfo>& record);
    void ClearView();
    void OnClick_MakeStart();
    void OnClick_MakeEnd();

    GremlinMakerInfoWindowView* GetView() const { return m_view.Get(); }
    // A start request is on its way; the start button stays untouchable until it is answered.
    bool IsStartPending() const { return m_startPending; }

protected:
    void Start() override;

private:
    void UpdateButtons(const std::shared_ptr<Player::PlayerGremlinInfo>& record);
    bool m_startPending = false;
};

class GremlinMakerDesignWindowView : public engine::Behaviour {
public:
    // One stat row of the result panel.
    struct Stat {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> number;
    };

    engine::Ref<engine::GameObject> m_incubateTimerRoot, m_incubateQuickRoot;
    engine::Ref<engine::Slider> m_timerGage;
    engine::Ref<engine::Text> m_timerTitle, m_timerDesc, m_quickCostDesc;
    engine::Ref<engine::Image> m_gremlinGrade;
    engine::Ref<engine::Text> m_gremlinName, m_gremlinInfoTitle, m_mainInfoTitle, m_subInfoTitle;
    Stat m_mainOption, m_subOption1, m_subOption2, m_subOption3;
    engine::Ref<UIButtonOne> m_quickButtonOne;

    void SetIncubateQuickVisible(bool on);
    void SetIncubateTimerVisible(bool on);
    void SetTimerGageAmount(float value);
    void SetTimerDesc(const std::string& text);
    void SetQuickCost(int cost);
    // Name and the grade frame "common/grade_01_{grade:D2}", placed by grade.
    void SetGremlinInfo(int grade, const std::string& name);
    // (shown, icon id, effect text, value); `iconOnlyAbove0` hides the icon for ids of 0 or below.
    static void SetStat(Stat& row, bool shown, int iconId, const std::string& text, int value, bool iconOnlyAbove0);
    UIButtonOne* BtnQuickOne() const { return m_quickButtonOne.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
};

class GremlinMakerDesignWindow : public BaseWindow {
public:
    engine::Ref<GremlinMakerDesignWindowView> m_view;
    engine::Ref<GremlinMakerDesignOne> m_tubeOne, m_tonicOne, m_eggOne;
    engine::Ref<GremlinMakerScene> m_makerMain;
    engine::Ref<GremlinPartsEquipWindow> m_partsEquip;
    engine::Ref<GremlinIncubator> m_incubator;
    engine::Ref<engine::GameObject> m_gremlinResultRoot;
    engine::Ref<UIFader> uIFaders;

    void Init(Action completed = {}) override;
    void CompletedIncubation();
    void UpdateGremlinHatch(const std::shared_ptr<Player::PlayerGremlinInfo>& record);
    void RefreshTime(float leftSec, float totalSec);
    void SetVisibleMenu(Action completed, bool visible);
    void StopOneEffects();
    void GremlinInfo(int grade, int type, const std::string& name);
    void SetMainOption(bool shown, int iconId, const std::string& text, int value);
    void SetSubOption1(bool shown, int iconId, const std::string& text, int value);
    void SetSubOption2(bool shown, int iconId, const std::string& text, int value);
    void SetSubOption3(bool shown, int iconId, const std::string& text, int value);
    void SetResultRoot(bool shown);
    void OnClick_MakeQuick();

    GremlinMakerDesignOne* GetPartTube() const { return m_tubeOne.Get(); }
    GremlinMakerDesignOne* GetPartTonic() const { return m_tonicOne.Get(); }
    GremlinMakerDesignOne* GetPartEgg() const { return m_eggOne.Get(); }
    GremlinPartsEquipWindow* GetPartsEquip() const { return m_partsEquip.Get(); }
    GremlinMakerDesignWindowView* GetView() const { return m_view.Get(); }
    // A quick finish is on its way; its button stays untouchable until it is answered.
    bool IsQuickPending() const { return m_quickPending; }

protected:
    void Start() override;
    void Appear(Action completed) override;
    void Disappear(Action completed) override;

private:
    void SetQuickPending(bool pending);
    bool m_quickPending = false;
};

} // namespace Norvik::Gremlin
