/*
 * Builds the confirm dialog's tiles and fills each from one entry. SetInfo picks a filler by view
 * mode; the filler reads the entry's picture id, name and count and pushes pictures, texts and
 * colours into the view, whose setters skip widgets the template did not create. Pictures come
 * from the shared hooks where these are set, otherwise from the sprite atlases. Build has to run
 * before SetInfo, which does nothing without a view, and a press reaches the tooltip only once
 * Start has subscribed the button.
 */
#include "ui/DialogConfirmOne.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerInventory.h"
#include "player/PlayerRewardUtil.h"
#include "popups/PopupWidgets.h"
#include "data/ItemTables.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"
#include "ui/ToolTip.h"

#include <algorithm>

namespace Norvik {

namespace {

// Background of reclaim entries of kind Booster and of shop rows 2011 to 2069; other reclaim and
// shop tiles that set a background take the colour below.
const engine::Color kBoosterColor = HelperColor::Make(255, 64, 131, 95);
const engine::Color kOtherColor = HelperColor::Make(80, 166, 255, 95);

// The value passes through a double, which is exact for whole numbers up to 2^53.
std::string Thousands(long long value) { return HelperNumber::ToCurreny(static_cast<double>(value), false); }

// The sprite atlases once they are up; pictures stay empty before (tests set the hooks instead).
ResourceAtlas* Atlases() { return ResourceAtlas::IsInit() ? ResourceAtlas::Instance() : nullptr; }

// A set hook decides alone: when it returns no sprite, the atlases are not tried. Without a hook,
// an atlas name other than the three below gives no sprite.
std::optional<engine::Sprite> AtlasSprite(std::string_view atlas, const std::string& name) {
    auto& hooks = DialogConfirmTileHooks::Current();
    if (hooks.atlasSprite) return hooks.atlasSprite(atlas, name);
    auto* atlases = Atlases();
    if (!atlases) return std::nullopt;
    if (atlas == "common") return atlases->GetCommon(name);
    if (atlas == "common_small") return atlases->GetCommonSmall(name);
    if (atlas == "shop") return atlases->GetShop(name);
    return std::nullopt;
}

// Takes the sprite's natural size and is enabled exactly when it has one.
void SetPicture(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
    // Runs after the sprite is assigned, because the natural size is taken from that sprite.
    image->SetNativeSize();
}

using Popups::widgets::MakeRect;

// A gremlin part's id shows its grade over its gremlin's picture; any other id hides the grade and leaves
// the picture to the caller (false).
bool SetGremlinPicture(DialogConfirmOneView& view, const DialogConfirmItem& info, int id) {
    // The last digit of a gremlin part's id is its grade, and the picture is the id with that
    // digit replaced by 1: id 20134 gives grade 4 and picture 20131. For other ids the grade root
    // is still switched off, which clears the grade left by an earlier fill.
    const bool gremlin = info.FIndGremlin(id);
    view.GremlinGradeRoot(gremlin);
    if (gremlin) {
        view.GremlinPartImageId(id % 10);
        view.ItemImageId(id - id % 10 + 1);
    }
    return gremlin;
}

engine::Text& MakeText(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    return Popups::widgets::MakeLabel(scene, name, parent, r, 24);
}

} // namespace

// One mutable instance for the whole program, made on first use. The setters read it at each call,
// so a hook set later affects only pictures drawn after that.
DialogConfirmTileHooks& DialogConfirmTileHooks::Current() {
    static DialogConfirmTileHooks hooks;
    return hooks;
}

// ---- DialogConfirmOneView ----

void DialogConfirmOneView::SetParts(const Parts& parts) {
    // Parts may be null: the reward template has no currency picture and the other templates have
    // no description. The setters therefore test their widget before touching it.
    m_background = parts.background;
    m_item = parts.item;
    m_name = parts.name;
    m_desc = parts.desc;
    m_num = parts.num;
    m_currency = parts.currency;
    m_apInfoRoot = parts.apInfoRoot;
    m_apInfoImage = parts.apInfoImage;
    m_gradeRoot = parts.gradeRoot;
    m_grade = parts.grade;
}

// The atlases are tested before the reward lookup, so before they are up the picture is hidden
// instead of looked up. This setter, HeroImagId and ItemgImage draw into the same image, so the
// last call wins.
void DialogConfirmOneView::ItemImageId(int id) {
    auto& hooks = DialogConfirmTileHooks::Current();
    if (hooks.rewardSprite) SetPicture(m_item.Get(), hooks.rewardSprite(id));
    else SetPicture(m_item.Get(), Atlases() ? Player::PlayerRewardUtil::GetSpriteByReward(id) : std::nullopt);
}

void DialogConfirmOneView::HeroImagId(int id) {
    auto& hooks = DialogConfirmTileHooks::Current();
    if (hooks.heroSprite) SetPicture(m_item.Get(), hooks.heroSprite(id));
    else SetPicture(m_item.Get(), Atlases() ? Player::PlayerHeroImageUtil::GetSprite(id) : std::nullopt);
}

void DialogConfirmOneView::ItemgImage(const std::optional<engine::Sprite>& sprite) { SetPicture(m_item.Get(), sprite); }

void DialogConfirmOneView::GremlinGradeRoot(bool shown) {
    if (auto* root = m_gradeRoot.Get()) root->SetActive(shown);
}

void DialogConfirmOneView::GremlinPartImageId(int grade) {
    if (!m_grade) return;
    // The grade is padded to two digits: grade 4 asks for "grade_02_04".
    SetPicture(m_grade.Get(), AtlasSprite("common", engine::text::Format("grade_02_{0:D2}", grade)));
}

void DialogConfirmOneView::ApRoot(bool shown) {
    if (auto* root = m_apInfoRoot.Get()) root->SetActive(shown);
}

void DialogConfirmOneView::ApImageId(int value) {
    auto* image = m_apInfoImage.Get();
    if (!image) return;
    // The value picks both sprite and offset: 3 gives "grade_04_03" at (10, -10), 1 gives
    // "grade_04_01" at (5, -5), and 0 gives "grade_04_00" at (0, 0).
    SetPicture(image, AtlasSprite("common", engine::text::Format("grade_04_{0:D2}", value)));
    float a = value == 3 ? 10.0f : 5.0f;
    image->rectTransform().SetAnchoredPosition(value != 0 ? engine::Vector2{a, -a} : engine::Vector2{0, 0});
}

void DialogConfirmOneView::CurrencyImage(const std::optional<engine::Sprite>& sprite) {
    if (m_currency) SetPicture(m_currency.Get(), sprite);
}

// Switches the two game objects, whereas CurrencyImage enables or disables only the image
// component. The currency picture shows when its object is active and it also has a sprite.
void DialogConfirmOneView::Num(bool shown) {
    if (auto* currency = m_currency.Get()) currency->gameObject().SetActive(shown);
    if (auto* num = m_num.Get()) num->gameObject().SetActive(shown);
}

void DialogConfirmOneView::ItemName(const std::string& text) {
    if (auto* name = m_name.Get()) name->SetText(text);
}

void DialogConfirmOneView::ItemDesc(const std::string& text) {
    if (auto* desc = m_desc.Get()) desc->SetText(text);
}

void DialogConfirmOneView::ItemCount(const std::string& text) {
    if (auto* num = m_num.Get()) num->SetText(text);
}

// Moves the item picture inside the tile, not the tile itself.
void DialogConfirmOneView::SetPosition(engine::Vector2 position) {
    if (auto* item = m_item.Get()) item->rectTransform().SetAnchoredPosition(position);
}

void DialogConfirmOneView::BackgroundColor(engine::Color color) {
    if (auto* bg = m_background.Get()) bg->SetColor(color);
}

void DialogConfirmOneView::Background(const std::optional<engine::Sprite>& sprite) {
    auto* bg = m_background.Get();
    if (!bg) return;
    // Unlike the other pictures, the background does not take its sprite's natural size: it is
    // stretched over the tile, then centred by pivot and position.
    ui::SetSpriteOrHide(bg, sprite);
    auto& rt = bg->rectTransform();
    Popups::widgets::StretchOverParent(rt);
    rt.pivot = {0.5f, 0.5f};
    rt.SetAnchoredPosition({0, 0});
}

// ---- ShopItemToolTip ----

void ShopItemToolTip::SetParts(engine::Text* title, engine::Text* value, engine::RectTransform* rect) {
    m_TextTitle = title;
    m_TextValue = value;
    m_rectTransform = rect;
}

void ShopItemToolTip::Awake() { gameObject().SetActive(false); }

void ShopItemToolTip::SetInfo(int itemId, DialogConfirmItemPtr info) {
    ItemId = itemId;
    Info = std::move(info);
}

// False until SetInfo has supplied an entry, because the entry itself decides whether the id is a
// hero.
bool ShopItemToolTip::IsHero() const { return Info && Info->FindHero(ItemId); }

// Asks the item table alone, so the answer does not depend on Info.
bool ShopItemToolTip::IsItem() const { return ItemTable::Instance().GetInfoById(ItemId) != nullptr; }

void ShopItemToolTip::ResizeRectTransform() {
    const ItemInfo* row = ItemTable::Instance().GetInfoById(ItemId);
    auto* title = m_TextTitle.Get();
    auto* value = m_TextValue.Get();
    if (!row || !title || !value) return;
    // Both texts are set before their preferred sizes are read, as those sizes depend on the text.
    // The wider text decides the width and the heights add up: a title of 100 by 30 over a text of
    // 260 by 60 gives 300 by 135.
    title->SetText(WithLineBreaks(row->name));
    value->SetText(WithLineBreaks(row->desc));
    if (auto* rt = m_rectTransform.Get())
        rt->sizeDelta = {std::max(title->preferredWidth(), value->preferredWidth()) + 40,
                         title->preferredHeight() + value->preferredHeight() + 45};
}

void ShopItemToolTip::Show() { gameObject().SetActive(true); }
void ShopItemToolTip::Close() { gameObject().SetActive(false); }

// ---- DialogConfirmOne ----

engine::Vector2 DialogConfirmOne::TemplateSize(ViewMode templateMode) {
    switch (templateMode) {
    case ViewMode::ConfirmReclaim: return {200, 200};
    case ViewMode::ConfirmDiaShop: return {240, 300};
    default: return {200, 260};
    }
}

// The labels are placed from the template's height: in a 200 by 260 reward tile the name sits at y
// -100, the description at -150 and the count at 100. The view gets its parts before the tile
// component is added and linked to it.
engine::GameObject& DialogConfirmOne::Build(engine::Scene& scene, engine::GameObject* parent, ViewMode templateMode) {
    engine::Vector2 size = TemplateSize(templateMode);
    auto& go = MakeRect(scene, "DialogConfirmOne", parent, {0, 0, size.x, size.y});
    DialogConfirmOneView::Parts parts;
    auto& bgObject = MakeRect(scene, "Background", &go, {0, 0, size.x, size.y});
    parts.background = &bgObject.AddComponent<engine::Image>();
    parts.item = &MakeRect(scene, "Item", &go, {4, -61.7f, 120, 120}).AddComponent<engine::Image>();
    parts.item->SetRaycastTarget(false);
    parts.name = &MakeText(scene, "Name", &go, {0, -size.y / 2 + 30, size.x, 40});
    // Only the reward template has a description, so ItemDesc does nothing on the others.
    if (templateMode == ViewMode::ConfirmReward) parts.desc = &MakeText(scene, "Desc", &go, {0, -size.y / 2 - 20, size.x, 40});
    parts.num = &MakeText(scene, "Num", &go, {0, size.y / 2 - 30, size.x, 40});
    // Only the shop template has a currency picture; on the others CurrencyImage and Num pass over
    // it.
    if (templateMode == ViewMode::ConfirmDiaShop)
        parts.currency = &MakeRect(scene, "Currency", &go, {-size.x / 2 + 30, size.y / 2 - 30, 40, 40}).AddComponent<engine::Image>();
    parts.apInfoRoot = &MakeRect(scene, "ApInfo", &go, {size.x / 2 - 30, size.y / 2 - 30, 50, 50});
    parts.apInfoImage = &MakeRect(scene, "Image", parts.apInfoRoot, {0, 0, 50, 50}).AddComponent<engine::Image>();
    parts.gradeRoot = &MakeRect(scene, "Grade", &go, {-size.x / 2 + 30, -size.y / 2 + 30, 50, 50});
    parts.grade = &MakeRect(scene, "Image", parts.gradeRoot, {0, 0, 50, 50}).AddComponent<engine::Image>();
    // The tiles are drawn at 0.9 in the dialog, so their words are set a little larger than the body size;
    // light, as they stand on the tile's dark ground and on the item's picture.
    for (auto* label : {parts.name, parts.desc, parts.num}) {
        // The description is null outside the reward template.
        if (!label) continue;
        label->SetFontSize(26);
        label->SetColor(engine::Color::White());
    }
    auto& view = go.AddComponent<DialogConfirmOneView>();
    view.SetParts(parts);

    auto& one = go.AddComponent<DialogConfirmOne>();
    one.m_view = &view;
    one.m_viewMode = templateMode;
    one.m_button = &go.AddComponent<engine::Button>();
    // A reward tile gets no tooltip, so OnClick_ToopTip returns at once for it.
    if (templateMode != ViewMode::ConfirmReward) {
        auto& tipObject = MakeRect(scene, "ToolTip", &go, {0, size.y / 2 + 80, 300, 120});
        tipObject.AddComponent<engine::Image>().SetRaycastTarget(false);
        auto& tip = tipObject.AddComponent<ShopItemToolTip>();
        tip.SetParts(&MakeText(scene, "Title", &tipObject, {0, 30, 280, 40}), &MakeText(scene, "Value", &tipObject, {0, -20, 280, 60}),
                     tipObject.rectTransform());
        one.m_tooltip = &tip;
        tipObject.SetActive(false);
    }
    return go;
}

// The listener captures this tile directly, which relies on Build placing the button on the same
// game object as the tile.
void DialogConfirmOne::Start() {
    // The button's listeners end with it, so a destroyed tile leaves none behind.
    if (auto* button = m_button.Get()) button->onClick.Subscribe([this] { OnClick_ToopTip(); }).AddTo(*button);
}

void DialogConfirmOne::Show() { gameObject().SetActive(true); }
void DialogConfirmOne::Close() { gameObject().SetActive(false); }

void DialogConfirmOne::SetParent(engine::Transform& parent, float scale) {
    transform().SetParent(&parent, true);
    // Position and scale are written after the new parent is set, so they count in its space and
    // replace whatever the move left there.
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({scale, scale, scale});
}

void DialogConfirmOne::SetSizeDelta(engine::Vector2 size) {
    if (auto* rt = Rect()) rt->sizeDelta = size;
}

engine::RectTransform* DialogConfirmOne::Rect() const { return gameObject().rectTransform(); }

void DialogConfirmOne::OnClick_ToopTip() {
    auto* tip = m_tooltip.Get();
    if (!tip) return;
    // The hero test comes first and returns either way, so an id that is both a hero and an item
    // opens the card and never the tooltip. An id that is neither does nothing.
    if (tip->IsHero()) {
        auto& hooks = DialogConfirmTileHooks::Current();
        if (hooks.openHeroCard)
            hooks.openHeroCard(tip->ItemId);
        else
            engine::Log("ui").Warn("no hero card to open for {}", tip->ItemId);
        return;
    }
    if (tip->IsItem() && !tip->IsGremlin()) {
        // Text and size are set while the tooltip is still hidden, so it appears already fitted.
        tip->ResizeRectTransform();
        tip->Show();
    }
}

// The mode passed in chooses the filler; the stored m_viewMode is neither read nor changed. A null
// entry leaves the tile as it was.
void DialogConfirmOne::SetInfo(ViewMode viewMode, const DialogConfirmItemPtr& info) {
    if (!info || !m_view) return;
    switch (viewMode) {
    case ViewMode::ConfirmReclaim: SetReclaim(*info); break;
    case ViewMode::ConfirmReward: SetReward(*info); break;
    case ViewMode::ConfirmDiaShop: SetShop(*info); break;
    default: break;
    }
    if (viewMode == ViewMode::ConfirmReclaim) {
        // The tooltip gets the same id the picture was drawn from, and a later press looks up the
        // hero or item by it.
        if (auto* tip = m_tooltip.Get()) tip->SetInfo(info->GetValues().pictureId, info);
    }
}

void DialogConfirmOne::SetReclaim(const DialogConfirmItem& info) {
    auto& view = *m_view;
    auto values = info.GetValues();
    int id = values.pictureId;
    view.BackgroundColor(info.GetKind(id) == DialogRewardKind::Booster ? kBoosterColor : kOtherColor);
    // Gremlin parts are tested first, then heroes; any other id is drawn as a reward picture.
    if (!SetGremlinPicture(view, info, id)) {
        if (info.FindHero(id))
            view.HeroImagId(id);
        else
            view.ItemImageId(id);
    }
    view.ApRoot(false);
    if (info.FindHero(id)) {
        // A hero tile shifts the picture, blanks the name label and writes the hero's name where
        // the count normally stands.
        view.SetPosition({-40, -20});
        view.ItemName({});
        view.ItemCount(values.name);
    } else {
        // Puts the picture back where Build placed it, in case the tile showed a hero before.
        view.SetPosition({4, -61.7f});
        view.ItemName(values.name);
        // A negative count means no number here, while 0 is written out; SetReward differs and
        // leaves 0 blank too.
        view.ItemCount(values.count < 0 ? std::string() : Thousands(values.count));
    }
}

void DialogConfirmOne::SetReward(const DialogConfirmItem& info) {
    auto& view = *m_view;
    auto values = info.GetValues();
    int id = values.pictureId;
    if (!SetGremlinPicture(view, info, id)) view.ItemImageId(id);
    view.ApRoot(false);
    view.ItemName(values.name);
    view.ItemDesc(info.GetDesc(id));
    view.ItemCount(values.count > 0 ? Thousands(values.count) : std::string());
}

// The id's range selects the source: up to 1000 the item table, 1001 to 2999 the shop table. Above
// 2999, or for a shop id without a row, only the grade is hidden and the rest of the tile stays.
void DialogConfirmOne::SetShop(const DialogConfirmItem& info) {
    auto& view = *m_view;
    auto values = info.GetValues();
    int id = values.pictureId;
    view.GremlinGradeRoot(false);
    if (id <= 1000) {
        if (const ItemInfo* row = ItemTable::Instance().GetInfoById(id)) {
            view.ApRoot(true);
            view.BackgroundColor(kOtherColor);
            view.ItemImageId(row->id);
            view.ItemName(row->name);
            // Shows how many the player owns, not the count of the entry.
            view.ItemCount(Thousands(Player::PlayerInventory::Instance().GetNumberById(row->id)));
            // Items 121, 122 and 123 map to values 3, 4 and 5; ApImageId gives 3 the larger offset
            // of 10, the other two 5.
            if (row->id == 121) view.ApImageId(3);
            if (row->id == 122) view.ApImageId(4);
            if (row->id == 123) view.ApImageId(5);
            // No sprite disables the currency picture, as an owned item has no price to show.
            view.CurrencyImage(std::nullopt);
        } else {
            // An id missing from the item table is still drawn by its number, with a blank name
            // and the entry's own count.
            view.ItemImageId(id);
            view.ItemName({});
            view.ItemCount(Thousands(values.count));
        }
        return;
    }
    if (id > 2999) return;
    const ShopItemInfo* row = ShopTable::Instance().GetInfoOrNullById(id);
    if (!row) return;
    bool boosterRow = row->id >= 2011 && row->id <= 2069;
    view.ApRoot(boosterRow);
    // An amount2 of exactly 100 selects "grade_04_00" without an offset; any other amount selects
    // "grade_04_01" at (5, -5).
    if (boosterRow) view.ApImageId(row->amount2 == 100 ? 0 : 1);
    view.BackgroundColor(boosterRow ? kBoosterColor : kOtherColor);
    view.CurrencyImage(AtlasSprite("common_small", "item_diamond"));
    // Rows above 2000 share one picture per block of ten, that of the row ending in 1: 2034 uses
    // "shop_2031". Rows up to 2000 have their own, so 1005 uses "shop_1005".
    long long pictureRow = row->id <= 2000 ? row->id : (row->id / 10) * 10 + 1;
    view.ItemgImage(AtlasSprite("shop", engine::text::Format("shop_{0:D4}", pictureRow)));
    view.ItemName(row->name);
    view.Num(true);
    view.ItemCount(Thousands(static_cast<long long>(row->price)));
}

} // namespace Norvik
