#pragma once
// The entries of the confirm dialog's reward, reclaim and quick-purchase lists, and the id ranges by which
// the whole game tells what a reward or item id stands for. Entries are shared values: the list that
// builds them and the dialog that shows them both hold them.
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHeroInfo.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik {

enum class DialogRewardKind : int {
    None = 0,
    Gold = 1,
    Credit = 2,
    Mineral = 3,
    Fyrite = 4,
    Crimsonite = 5,
    Razulite = 6,
    Rainbow = 7,
    Booster = 8,
    Discover = 9,
    GremlinParts = 10,
    Item = 11,
    Hero = 12,
    Gremlin = 13,
    Pendant = 14,
};

class DialogConfirmItem;
using DialogConfirmItemPtr = std::shared_ptr<DialogConfirmItem>;
using DialogConfirmItemList = std::vector<DialogConfirmItemPtr>;

class DialogConfirmItem {
public:
    // What a tile shows: picture id, name and count.
    struct Values {
        int pictureId = 0;
        std::string name;
        int count = 0;
        bool operator==(const Values&) const = default;
    };

    virtual ~DialogConfirmItem() = default;

    DialogRewardKind kind = DialogRewardKind::None;

    virtual Values GetValues() const { return {}; }
    virtual DialogRewardKind GetKind(int id) const { return KindOfId(id); }
    virtual bool FIndGremlin(int id) const { return IsGremlinPartsId(id); }
    virtual bool FindHero(int id) const { return IsHeroPictureId(id); }
    virtual std::string GetDesc(int itemId) const { return DiscoverDesc(itemId); }

    // The id ranges, for callers without an entry at hand. `Hero` and `Gremlin` never come from an id.
    static DialogRewardKind KindOfId(int id);
    // Gremlin parts 1001..1899: the last digit is the grade, id - id % 10 + 1 the picture id.
    static bool IsGremlinPartsId(int id) { return id >= 1001 && id <= 1899; }
    static bool IsHeroPictureId(int id) { return id > 10000; }
    // The instant-discovery items 405..407 explain themselves by a term; other ids have no text.
    static std::string DiscoverDesc(int itemId);

    // List filters; each keeps the input order.
    static DialogConfirmItemList GetExceptHeroOrGremlins(const DialogConfirmItemList& items);
    static DialogConfirmItemList GetOnlyHeroOrGremlins(const DialogConfirmItemList& items);
    // (heroes, gremlins, all others).
    static std::tuple<DialogConfirmItemList, DialogConfirmItemList, DialogConfirmItemList> GetHeroAndGremlinAndOthers(
        const DialogConfirmItemList& items);

protected:
    DialogConfirmItem() = default;
    // An item row's (id, name) with the count; empty values when the table has no such row.
    static Values ItemValues(int itemId, int count);
};

class DialogConfirmItemReclaim : public DialogConfirmItem {
public:
    DialogConfirmItemReclaim(int id_, int cnt_) : id(id_), cnt(cnt_) {}
    Values GetValues() const override { return ItemValues(id, cnt); }
    bool FIndGremlin(int itemId) const override { return IsGremlinPartsId(itemId); }
    int id = 0;
    int cnt = 0;
};

class DialogConfirmItemRewardItem : public DialogConfirmItem {
public:
    DialogConfirmItemRewardItem(int id_, int cnt_) : id(id_), cnt(cnt_) {}
    Values GetValues() const override { return ItemValues(id, cnt); }
    std::string GetDesc(int itemId) const override { return DiscoverDesc(itemId); }
    int id = 0;
    int cnt = 0;
};

// `id` is a reward resource id (1 gold, 2 mineral, ...) or an item id.
class DialogConfirmItemRewardResource : public DialogConfirmItem {
public:
    DialogConfirmItemRewardResource(int id_, int cnt_) : id(id_), cnt(cnt_) {}
    Values GetValues() const override;
    int id = 0;
    int cnt = 0;
};

class DialogConfirmItemRewardHero : public DialogConfirmItem {
public:
    explicit DialogConfirmItemRewardHero(Player::PlayerHeroInfo info_) : info(std::move(info_)) { kind = DialogRewardKind::Hero; }
    Values GetValues() const override { return {info.img_idx, info.name, 0}; }
    Player::PlayerHeroInfo info;
};

class DialogConfirmItemRewardGremlin : public DialogConfirmItem {
public:
    explicit DialogConfirmItemRewardGremlin(Player::PlayerGremlinInfo info_) : info(std::move(info_)) {
        kind = DialogRewardKind::Gremlin;
    }
    Values GetValues() const override;
    Player::PlayerGremlinInfo info;
};

class DialogConfirmItemShop : public DialogConfirmItem {
public:
    DialogConfirmItemShop(int id_, int cnt_) : id(id_), cnt(cnt_) {}
    Values GetValues() const override { return {id, {}, cnt}; }
    int id = 0;
    int cnt = 0;
};

class DialogConfirmItemFactory {
public:
    static DialogConfirmItemPtr CreateReclaim(int id, int count) { return std::make_shared<DialogConfirmItemReclaim>(id, count); }
    static DialogConfirmItemPtr CreateRewardItem(int id, int count) { return std::make_shared<DialogConfirmItemRewardItem>(id, count); }
    static DialogConfirmItemPtr CreateRewardResource(int id, int count) {
        return std::make_shared<DialogConfirmItemRewardResource>(id, count);
    }
    static DialogConfirmItemPtr CreateShop(int id, int count) { return std::make_shared<DialogConfirmItemShop>(id, count); }
    static DialogConfirmItemPtr CreateRewardHero(const Player::PlayerHeroInfo& heroInfo) {
        return std::make_shared<DialogConfirmItemRewardHero>(heroInfo);
    }
    static DialogConfirmItemPtr CreateRewardGremlin(const Player::PlayerGremlinInfo& gremlinInfo) {
        return std::make_shared<DialogConfirmItemRewardGremlin>(gremlinInfo);
    }
};

} // namespace Norvik
