/*
 * Declares three kinds of list cell over one common cell base, three list windows built on one
 * template, and the navigation window that holds them behind tabs. A list reaches a list window
 * through SetRxInfos, which hands it to the base window and switches the empty-list object. The
 * cells carry the buttons, while the friend actions are methods of the list windows and take
 * either the friend's info or the cell concerned.
 */
#pragma once
// The lobby's friends window: the own friend list with hearts and deletion, the search-and-invite tab
// with recommended players, and the received requests. Every list lives in the friend store; the window
// loads them with one query when it opens and sends one call per action. The lobby instantiates it by
// address and releases it when it closes.
#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFriend.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Lobby {

class FriendOne : public BaseOneRxInfo<Player::PlayerFriendInfo> {
public:
    static constexpr float kAniSec = 0.5f;

    bool IsEqualName(const std::string& name) const;
    std::string NickName() const;
    void Show(bool ani = false) override;
    void Close(bool ani = false) override;

    engine::Ref<engine::Image> m_background, m_portrait;
    engine::Ref<engine::Text> m_level, m_name, m_recentTime;

protected:
    // Builds the common parts of a cell under `go`.
    static void BuildCommon(engine::Scene& scene, engine::GameObject& go, FriendOne& one);
    // A cell of `One` under `parent`: its row, its component and the common parts.
    template <class One> static One& BuildCell(engine::Scene& scene, engine::GameObject* parent);
    void UpdateInfo(const InfoPtr& infoOrNull) override;
    void UpdateBackground();
};

class FriendOwnOne : public FriendOne {
public:
    static constexpr const char* kPrefabAddress = "FriendOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<UIButtonOne> m_send, m_receive, m_delete;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class FriendAddOne : public FriendOne {
public:
    static constexpr const char* kPrefabAddress = "FriendAddOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInvited(bool already);
    engine::Ref<UIButtonOne> m_invite;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class FriendRecieveOne : public FriendOne {
public:
    static constexpr const char* kPrefabAddress = "FriendRecieveOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<UIButtonOne> m_accept, m_refuse;

protected:
    void Start() override;
};

// Adds to the base list an object shown while the list is empty, a lookup by name and a Clear that
// also closes the cells. The base depends on T, so inherited members have to be reached through
// `this->` or a qualified name; a plain GetAllOnes(true) would not compile.
template <class T>
class FriendOneWindow : public BaseOneRxInfoWindow<Player::PlayerFriendInfo, T> {
public:
    using RxInfoList = typename BaseOneRxInfoWindow<Player::PlayerFriendInfo, T>::RxInfoList;

    // Closes the cells without animation. The empty-list object is left as it was, so a caller
    // that wants it shown calls SetEmpty(true) as well.
    void Clear() override {
        for (auto* one : this->GetAllOnes(true)) {
            one->Clear();
            one->Close(false);
        }
    }
    // The base takes the list first, then the empty-list object follows the same list: zero
    // entries show it, one or more hide it. An override has to call this version to keep the two
    // in step.
    void SetRxInfos(const RxInfoList& list) override {
        BaseOneRxInfoWindow<Player::PlayerFriendInfo, T>::SetRxInfos(list);
        SetEmpty(list.empty());
    }
    void SetEmpty(bool empty) {
        if (auto* root = m_emptyRoot.Get()) root->SetActive(empty);
    }
    // Reads the object's own active flag, so it can be true while a parent keeps the object off
    // screen. Without the object the answer is false.
    bool IsEmptyShown() const { return m_emptyRoot && m_emptyRoot->activeSelf(); }
    using BaseOneRxInfoWindow<Player::PlayerFriendInfo, T>::FindOne;
    // A blank name matches nothing: for "  " the search finds no other character and gives npos,
    // so null is returned before a cell is asked. Otherwise the first cell whose IsEqualName
    // agrees wins. The using-declaration above keeps the base's FindOne overloads callable, which
    // this one would otherwise hide.
    T* FindOne(const std::string& name) const {
        if (name.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
        for (auto* one : this->GetAllOnes(true))
            if (one->IsEqualName(name)) return one;
        return nullptr;
    }

    engine::Ref<engine::GameObject> m_emptyRoot;
    engine::Ref<engine::Text> m_emptyMessage;
};

class FriendOwnWindow : public FriendOneWindow<FriendOwnOne> {
public:
    void SetRxInfos(const RxInfoList& list) override;
    void SendHeart(const Player::PlayerFriend::InfoPtr& info);
    void ReceiveHeart(const Player::PlayerFriend::InfoPtr& info);
    void DeleteFriend(const Player::PlayerFriend::InfoPtr& info);
    void SendHeartAll();

    engine::Ref<UIButtonOne> m_sendAll;

protected:
    void Start() override;
};

class FriendAddWindow : public FriendOneWindow<FriendAddOne> {
public:
    void ResetSearch();
    void OnValueChanged_Search(const std::string& text);
    void OnClick_Submit();
    void InviteFriend(FriendAddOne& cell);

    engine::Ref<engine::InputField> m_search;
    engine::Ref<UIButtonOne> m_submit;

protected:
    void Start() override;
};

class FriendRecieveWindow : public FriendOneWindow<FriendRecieveOne> {
public:
    void AcceptRecieve(FriendRecieveOne& cell);
    void RejectRecieve(FriendRecieveOne& cell);

    engine::Ref<FriendOwnWindow> m_ownWindow;
};

class FriendWindow : public BaseNaviWindow {
public:
    static FriendWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;

    engine::Ref<engine::Toggle> m_tabOwn, m_tabAdd, m_tabRecieve;
    engine::Ref<engine::Text> m_tabOwnLabel, m_tabAddLabel, m_tabRecieveLabel, m_caption, m_count;
    engine::Ref<engine::GameObject> m_badgeOwn, m_badgeRecieve;
    engine::Ref<FriendOwnWindow> m_ownWindow;
    engine::Ref<FriendAddWindow> m_addWindow;
    engine::Ref<FriendRecieveWindow> m_recieveWindow;

protected:
    void Start() override;

private:
    // The toggle, label and window of a tab come in as arguments, so one handler can serve all
    // three tabs.
    void OnTab(engine::Toggle* tab, engine::Text* label, engine::Behaviour* window, bool on);
    void UpdateCount();
    void UpdateBadges();
};

} // namespace Norvik::Lobby
