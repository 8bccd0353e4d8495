#pragma once
// The signed-in stand-in world with the lobby's entry popups closed, and the mailbox and inventory opened
// the way a player opens them: through the lobby's side menu.
#include "lobby/LobbyWindowFixture.h"
#include "support/DragIntoView.h"

#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "mail/InventoryWindow.h"
#include "mail/MailWindow.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/TermLookup.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace mailtest {

using namespace std::chrono_literals;
using Norvik::Mail::InventoryWindow;
using Norvik::Mail::MailOne;
using Norvik::Mail::MailWindow;

class MailTest : public lobwintest::LobbyWindowTest {
protected:
    static std::string Term(std::string_view key) { return Norvik::TermLookup::GetValue(key); }

    Norvik::Lobby::MainScene* Lobby() { return World().FindObjectOfType<Norvik::Lobby::MainScene>(); }

    void Enter() {
        SignInToLobby();
        CloseEntryPopups();
    }

    MailWindow* OpenMail() {
        auto* menu = Lobby() ? Lobby()->GetMenuSubOwn() : nullptr;
        EXPECT_TRUE(menu && engine::testing::Click(*menu->m_mail->Button()));
        EXPECT_TRUE(Pump([&] {
            auto* w = World().FindObjectOfType<MailWindow>();
            return w && w->IsFilled() && engine::net::Http().ActiveCount() == 0;
        }, 10s)) << "the mailbox never filled";
        Frames(3);
        return World().FindObjectOfType<MailWindow>();
    }

    InventoryWindow* OpenInventory() {
        auto* menu = Lobby() ? Lobby()->GetMenuSubOwn() : nullptr;
        EXPECT_TRUE(menu && engine::testing::Click(*menu->m_inventory->Button()));
        EXPECT_TRUE(Pump([&] {
            auto* w = World().FindObjectOfType<InventoryWindow>();
            return w && w->IsFilled() && Shown(w);
        }, 10s)) << "the inventory never filled";
        Frames(3);
        return World().FindObjectOfType<InventoryWindow>();
    }

    // Drags the shown tab's list until the mail `id` shows whole in it, as a player does before tapping it.
    bool ScrollToMail(MailWindow& w, std::int64_t id) {
        auto* one = w.GetOne(id);
        auto* list = w.TabOf(w.GetViewMode()).list.Get();
        return one && list && testsupport::DragIntoView(World(), *list, one->gameObject());
    }

    // Switches the mailbox's tab through its toggle, as a tap on it does (a toast may lie over the tabs).
    void SelectTab(MailWindow& w, MailWindow::ViewMode mode) {
        w.View()->m_toggles[static_cast<size_t>(mode)]->SetIsOn(true);
        Frames(2);
    }

    static std::vector<std::int64_t> Ids(const std::vector<MailOne*>& cells) {
        std::vector<std::int64_t> ids;
        for (auto* one : cells) ids.push_back(one->GetId());
        return ids;
    }

    static Norvik::DialogConfirm* Dialog() {
        auto* common = Norvik::GameCommon::Instance();
        return common ? common->GetDlgConfirm().Get<Norvik::DialogConfirm>() : nullptr;
    }
    // The tiles the dialog shows now.
    static size_t DialogTiles() {
        auto* dialog = Dialog();
        if (!dialog) return 0;
        size_t n = 0;
        for (auto* tile : dialog->TilesUnder(dialog->Content()))
            if (tile->gameObject().activeSelf()) ++n;
        return n;
    }
    // The reward dialog a claim opened: waits for it, checks its tiles and presses its OK.
    void TakeRewards(size_t tiles) {
        auto* dialog = Dialog();
        ASSERT_TRUE(dialog && Pump([&] { return dialog->IsShow(); }, 3s)) << "no reward dialog";
        Frames(5);
        EXPECT_EQ(DialogTiles(), tiles);
        EXPECT_EQ(dialog->GetTitleLabel()->text(), Term("popup_mission_reward"));
        ASSERT_TRUE(TapButton(dialog->GetBtnOk()));
        ASSERT_TRUE(Pump([&] { return !dialog->IsShow(); }, 3s));
        Frames(2);
    }
    static bool Visible(const Norvik::UIButtonOne* button) { return button && button->IsVisible(); }
    static bool Interactable(const Norvik::UIButtonOne* button) { return button && button->Button() && button->Button()->interactable(); }
    bool TapButton(Norvik::UIButtonOne* button) { return button && engine::testing::Tap(World(), button->gameObject()); }
    std::vector<std::string> ArgsOf(const std::string& method) const { return server->Service().LastArguments(method); }
};

} // namespace mailtest
