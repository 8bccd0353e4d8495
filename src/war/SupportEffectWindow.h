#pragma once
// The ready room's support effects: per booster kind the bonus of the fight and of the empire's boosters,
// and in a revenge fight the revenge support window, whose choice the ready room sends with the battle.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::War {

class WarBattleReadyWindow;
class RevengeEffectWindow;
class BoosterEffectWindow;

class SupportEffectOne : public engine::Behaviour {
public:
    int m_boosterKind = 0;
    engine::Ref<engine::Text> m_title, m_boostCur;

    // Writes the title and the total; returns (fight part, booster part).
    std::pair<int, int> SetUp();
};

// One part of a row's bonus, coloured by where it comes from.
class SupportEffectStatusOne : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_BackGround;
    engine::Ref<engine::Text> m_Effect;

    void SetInfo(int value, bool isBooster);
};

class SupportEffectWindow : public BaseWindow {
public:
    std::vector<engine::Ref<SupportEffectOne>> m_oneArray;
    // Per row, its fight and its booster line; a row may have neither.
    std::vector<engine::Ref<SupportEffectStatusOne>> m_oneBaseArray, m_oneBoosterArray;
    engine::Ref<engine::Text> m_title, m_desc;
    engine::Ref<engine::Button> m_boosterButton, m_revengeButton, m_closeButton;
    engine::Ref<RevengeEffectWindow> m_revengeWindow;
    engine::Ref<BoosterEffectWindow> m_boosterWindow;

    void Show(Action completed = {}, bool ani = true) override;
    void SetupOnes();
    void OnClick_Booster();
    void OnClick_Revenge();
    void OnClick_Close();

protected:
    void Awake() override;

private:
    bool m_askingEmpire = false;
};

struct BoosterEffectItem {
    int item_id = 0, item_value = 0, attribute = 0;
    std::string buff_name;
};

// One booster kind: the first held item of the kind's attribute, its count and the booster's time left.
class BoosterEffectOne : public engine::Behaviour {
public:
    int m_boosterKind = 0;
    engine::Ref<engine::Button> m_oneButton;
    engine::Ref<engine::Text> m_itemCount, m_boosterName, m_time;
    engine::Ref<engine::Image> m_icon, m_timeGrade, m_background, m_effectFrame;
    // The unavailable look's material; the images take it while the row is grey.
    std::shared_ptr<const engine::Material> m_grayScale;
    std::vector<BoosterEffectItem> m_itemList;
    int m_count = 0;

    // The item attribute of the kind, 0 for kinds without booster items.
    static int AttributeOf(int boosterKind);
    // The inventory icon of a booster attribute (3 to 6 show items 603 to 606); none for others.
    static std::optional<engine::Sprite> IconOf(int attribute);
    // The common-atlas time-grade badge of the kind's booster items; empty for other kinds.
    static std::string TimeGradeOf(int boosterKind);
    void SetItem(int attribute);
    void CheckTime();
    void SetOne();
    void OnClick_EffectOne();
    // The row's confirm without its tap sound; nothing in the ready room calls
    // it.
    void OnClick_Apply(int boosterKind);
    // Grants a booster directly; nothing in the ready room calls it.
    void Request_Empire_AddBuff(int buffType, int ratio, std::int64_t addTime);
    // The time-grade picture of a booster's length in hours (2, 12, 168); empty
    // for other lengths.
    static std::string TimeGradeSprite(int hours);
    void TimeGrade(int hours);
    bool IsUsing() const { return m_using; }
    bool IsGrey() const { return m_grey; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request_Inven_UseItem(const BoosterEffectItem& item);
    void SetGrey(bool grey);
    bool m_using = false;
    bool m_grey = false;
};

class BoosterEffectWindow : public BaseWindow {
public:
    std::vector<engine::Ref<BoosterEffectOne>> m_oneArray;
    engine::Ref<engine::Text> m_title, m_desc;
    engine::Ref<engine::Button> m_closeButton;

    // Fills the rows from the item table and the inventory, then shows.
    void Show(Action completed = {}, bool ani = true) override;
    void SetInfo();

protected:
    void Awake() override;
};

class RevengeEffectOne : public engine::Behaviour {
public:
    enum class RevengeEffectKind : int { Normal = 0, Special = 1 };
    static constexpr int kNormalItem = 621, kSpecialItem = 622;

    RevengeEffectKind m_effectKind = RevengeEffectKind::Normal;
    engine::Ref<engine::Button> m_oneButton;
    engine::Ref<engine::Text> m_title, m_desc, m_gold, m_mineral, m_diamond;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<RevengeEffectWindow> m_window;

    void SetInfo(int upkeep, bool hasPreset);
    void OnClick_EffectOne();
    bool Selected() const;
    void SetSelected(bool value);

protected:
    void Awake() override;
};

class RevengeEffectWindow : public BaseWindow {
public:
    std::vector<engine::Ref<RevengeEffectOne>> m_oneArray;
    engine::Ref<WarBattleReadyWindow> m_readyWindow;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_closeButton;

    void SetInfo();
    void AddBuff(RevengeEffectOne* one);
    std::size_t ItemIdListCount() const;

protected:
    void Awake() override;
};

} // namespace Norvik::War
