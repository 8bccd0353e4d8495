#pragma once
// The mailbox: the empire's mails in three tabs (Manage, Purchase, Content), each with its cells, its
// empty marker and its claim-all rule; one mail is claimed from its cell, a raid invitation joins its raid
// and leaves the raid scene for the lobby to change to. The lobby instantiates the window by address under
// its popup root and releases it when it has closed; cells come from the asset pool and go back on close.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "player/PlayerGiftBox.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvik {
class ToolTip;
class UIButtonOne;
} // namespace Norvik

namespace Norvik::Mail {

// One reward tile of a mail cell: a hero, a gremlin, or an item or resource with its count.
class MailOneReward : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "MailOneReward";
    static MailOneReward& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetHeroReward(int id, int num);
    void SetGremlinReward(int id, int num);
    // Hidden for a count of 0 or less.
    void SetReward(int id, int num);
    void SetIconRect(engine::Vector3 position, float scale);
    bool Visible() const;
    void SetVisible(bool visible);
    // What the tile stands for: 0 none, 1 hero, 2 gremlin, 3 item or resource; and its id.
    int Kind() const { return m_kind; }
    int Id() const { return m_id; }

    engine::Ref<engine::Image> m_icon, m_gradeColor, m_grade;
    engine::Ref<engine::Text> m_number;
    engine::Ref<ToolTip> m_tooltip;
    engine::Ref<engine::Button> m_button;

protected:
    void Start() override;

private:
    void OnClick_Tile();
    int m_kind = 0;
    int m_id = 0;
};

class MailOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_name, m_time, m_desc;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_new;
    engine::Ref<UIButtonOne> m_receive;

protected:
    void Start() override;
};

class MailOne : public BaseOneInfo<Player::PlayerGiftBoxInfo> {
public:
    static constexpr const char* kPrefabAddress = "MailOne";
    static constexpr int kMaxTiles = 6;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The mail's rewards: heroes, gremlins, items grouped by id, resources grouped by id, raids.
    struct Sum {
        std::vector<Player::PlayerGiftBox::Hero> heroes;
        std::vector<Player::PlayerGiftBox::Gremlin> gremlins;
        std::vector<Player::PlayerGiftBox::Item> items;
        std::vector<Player::PlayerGiftBox::Resource> resources;
        std::vector<Player::PlayerGiftBox::Raid> raids;
    };
    static Sum SumFrom(const Player::PlayerGiftBoxInfo& info);

    void SetInfo(InfoPtr info) override;
    void Clear() override;
    bool IsRaid() const;
    // The tiles under the tile container, inactive ones too.
    std::vector<MailOneReward*> Tiles() const;
    MailOneView* View() const { return m_view.Get(); }
    // Makes one more tile from the tile asset `m_rewardAddress` under the tile container, in a later
    // frame; `made` gets it, or null when it could not be made. Ends with the cell.
    void MakeOneAsync(std::function<void(MailOneReward*)> made);

    engine::Ref<MailOneView> m_view;
    engine::Ref<engine::GameObject> m_rewardRoot;
    std::string m_rewardAddress = MailOneReward::kPrefabAddress;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    MailOneReward* TileAt(size_t index);
    engine::Routine DoMakeOne(std::function<void(MailOneReward*)> made);
};

class MailWindowView : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Toggle>, 3> m_toggles;
    std::array<engine::Ref<engine::Text>, 3> m_tabLabels;
    engine::Ref<engine::Text> m_info, m_takeAllLabel;
    engine::Ref<engine::GameObject> m_badgeManage, m_badgePurchase;

protected:
    void Start() override;
};

class MailWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "MailWindow";
    enum class ViewMode : int { Manage = 0, Purchase = 1, Content = 2 };

    struct Tab {
        engine::Ref<engine::ScrollRect> list;
        engine::Ref<engine::GameObject> empty;
        engine::Ref<engine::GameObject> root;
    };

    static MailWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;

    // The claim of one mail, or the join of a raid invitation.
    void SetSelectedOne(MailOne& one);
    void OnClick_TakeAll();
    void OnValueChanged(ViewMode mode, bool on);
    void RefreshAlerts();
    void CheckEmptyMail();
    // The showing cell of a mail id among the three lists; null when none shows it.
    MailOne* GetOne(std::int64_t id) const;
    // The cells of a tab, in list order.
    std::vector<MailOne*> Cells(ViewMode mode, bool includeInactive) const;

    ViewMode GetViewMode() const { return m_viewMode; }
    bool IsPending() const { return m_pending; }
    bool IsFilled() const { return m_filled; }
    const Tab& TabOf(ViewMode mode) const { return m_tabs[static_cast<size_t>(mode)]; }
    MailWindowView* View() const { return m_view.Get(); }

    engine::Ref<MailWindowView> m_view;
    std::array<Tab, 3> m_tabs;
    engine::Ref<UIButtonOne> m_takeAll;

protected:
    void Start() override;

private:
    void InitAsync();
    void Fill(ViewMode mode, std::vector<Player::PlayerGiftBox::InfoPtr> records);
    void JoinRaid(MailOne& one);
    // Marks a request in flight: no other claim is sent and the claim buttons are off until it answers.
    void SetPending(bool pending, MailOne* one);

    ViewMode m_viewMode = ViewMode::Manage;
    bool m_pending = false;
    bool m_filled = false;
    int m_filling = 0;   // tabs whose pooled cells have not come yet
};

// Registers the mailbox window and its cell under their addresses.
void RegisterMailPrefabs();

} // namespace Norvik::Mail
