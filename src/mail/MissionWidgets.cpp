/*
 * Greys graphics through one shared material, presents rewards as a sequence of popups and looks
 * up reward icons. Greyness has no flag of its own: SetGrey assigns the material GreyMaterial
 * made, and IsGrey compares pointers with it. DoHandOutRewards splits the rewards into heroes,
 * gremlins and the rest, and uses DoWhileShown to hold one popup back until the one before it has
 * closed.
 */
#include "mail/MissionWidgets.h"

#include "core/GameCommon.h"
#include "core/ResourceAtlas.h"
#include "data/InfoTermTable.h"
#include "player/PlayerShare.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"

#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Norvik::Mail {

namespace {

constexpr std::size_t kPageSize = 5;

// Suspends the caller while the popup of this kind is shown. GameCommon is fetched anew at each
// check, so the wait also ends if it goes away.
engine::Routine DoWhileShown(GameCommon::PopupKind kind) {
    auto shown = engine::While([kind] {
        auto* common = GameCommon::Instance();
        return common && common->GetPopup(kind).IsShow();
    });
    co_await shown;
}

}   // namespace

// Made on first use and then shared. IsGrey depends on there being a single instance, since a
// second material with the same name would not compare equal.
std::shared_ptr<const engine::Material> GreyMaterial() {
    static const auto grey = std::make_shared<const engine::Material>(engine::Material{"GrayScale"});
    return grey;
}

// Ungreying sets a null material; it does not bring back one the graphic had before.
void SetGrey(engine::Graphic* graphic, bool grey) {
    if (graphic) graphic->SetMaterial(grey ? GreyMaterial() : nullptr);
}

bool IsGrey(const engine::Graphic* graphic) { return graphic && graphic->material() == GreyMaterial(); }

engine::Routine DoHandOutRewards(DialogConfirmItemList rewards, std::string title) {
    auto [heroes, gremlins, others] = DialogConfirmItem::GetHeroAndGremlinAndOthers(rewards);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        auto* common = GameCommon::Instance();
        auto* card = common ? common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>() : nullptr;
        const auto* hero = dynamic_cast<const DialogConfirmItemRewardHero*>(heroes[i].get());
        // A missing window or an entry of another type skips just this card, whereas a missing
        // dialog in the last stage ends the whole hand-out.
        if (!card || !hero) continue;
        card->SetInfo(Player::PlayerShareHeroInfo::Create(hero->info), title);
        card->Show({}, true);
        engine::Routine wait = DoWhileShown(GameCommon::PopupKind::ShareHeroWindow);
        co_await std::move(wait);
    }
    for (std::size_t i = 0; i < gremlins.size(); ++i) {
        auto* common = GameCommon::Instance();
        auto* card = common ? common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>() : nullptr;
        const auto* gremlin = dynamic_cast<const DialogConfirmItemRewardGremlin*>(gremlins[i].get());
        if (!card || !gremlin) continue;
        card->SetInfo(Player::PlayerShareGremlinInfo::Create(gremlin->info), title);
        card->Show({}, true);
        engine::Routine wait = DoWhileShown(GameCommon::PopupKind::ShareGremlinWindow);
        co_await std::move(wait);
    }
    // With 12 other rewards the pages are 0 to 5, 5 to 10 and 10 to 12, with the buttons Next,
    // Next and OK.
    for (std::size_t start = 0; start < others.size(); start += kPageSize) {
        auto* common = GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
        if (!dialog) co_return;
        const std::size_t end = std::min(others.size(), start + kPageSize);
        DialogConfirmItemList page(others.begin() + static_cast<std::ptrdiff_t>(start), others.begin() + static_cast<std::ptrdiff_t>(end));
        dialog->SetViewMode(ViewMode::ConfirmReward);
        dialog->SetTitle(title);
        dialog->SetSubTitle(std::string());
        dialog->SetRewardList(page);
        dialog->Show(end < others.size() ? BoxButton::Next : BoxButton::OK);
        dialog->RewardSfxEffect();
        if (end >= others.size()) co_return;
        engine::Routine wait = DoWhileShown(GameCommon::PopupKind::DialogConfirm);
        co_await std::move(wait);
    }
}

std::optional<engine::Sprite> ItemSprite(int itemId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas || itemId <= 0) return std::nullopt;
    // Pads the id to four digits, so 42 gives "item_0042".
    return atlas->GetItem(engine::text::Format("item_{0:D4}", itemId));
}

std::optional<engine::Sprite> CalendarResourceSprite(int resId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    switch (resId) {
    case 1: return atlas->GetItem("item_5001");
    case 2: return atlas->GetItem("item_6001");
    case 3: return atlas->GetItem("item_4001");
    case 4: return atlas->GetItem("item_7101");
    case 5: return atlas->GetItem("item_7201");
    case 6: return atlas->GetItem("item_7301");
    case 7: return atlas->GetItem("item_7401");
    case 11: return atlas->GetCommon("item_AP");
    case 12: return atlas->GetCommon("item_warpoint");
    case 13: return atlas->GetCommon("deco_mileage");
    case 14: return atlas->GetCommon("icon_friendship");
    // Ids without a case fall through to the item lookup, so 8 becomes "item_0008", and zero or a
    // negative id gives no sprite.
    default: return ItemSprite(resId);
    }
}

}   // namespace Norvik::Mail
