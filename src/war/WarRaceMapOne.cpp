// A tile cell of the race war's board and the board's position rule: the cell's four looks, its
// icons and its bonus arrows.
#include "war/WarRaceMapOne.h"

#include "war/WarRaceMapWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"

#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "network/HttpStatusCode.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialProperties.h"
#include "ui/SpriteImage.h"

#include <cmath>
#include <numbers>

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;
using Status = Network::HttpStatusCode;

namespace {

const engine::Color kArvonColor = HelperColor::Make("#ff2900", 1.0f);
const engine::Color kTessalColor = HelperColor::Make("#1967be", 1.0f);

} // namespace

// Columns and rows count from 1. With size (100, 80), offset (50, 40) and start (0, 0), tile (3,
// 2) lands at (200, -80) and tile (2, 2) at (150, -120).
engine::Vector2 WarRaceMapTileUtil::GetPositionXY(int posX, int posY, WarRaceTileVec tileSize, WarRaceTileVec tileOffset, float startX,
                                                 float startY) {
    const int dx = tileSize.x * (posX - 1);
    const int dy = tileSize.y * (posY - 1);
    if (posX % 2 == 1) return {startX + dx, startY - dy};
    return {startX + dx + tileOffset.x, startY - (dy + tileOffset.y)};
}

// Sorts the direction into six unequal sectors by its angle from straight up, where a negative
// angle lies to the right. A target up and right by (1, 1) gives -45 and so 2; one exactly to the
// right gives -90, which is no longer below 90, and so 4. Two equal points give angle 0 and so 12.
int WarRaceMapTileUtil::GetBuffClock(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    const engine::Vector2 v = length > 0 ? d / length : engine::Vector2{0, 0};
    // Counter-clockwise from straight up.
    const float angle = std::atan2(-v.x, v.y) * 180.0f / std::numbers::pi_v<float>;
    const float a = std::fabs(angle);
    if (a < 20) return 12;
    if (a < 90) return angle < 0 ? 2 : 10;
    if (a < 150) return angle < 0 ? 4 : 8;
    return 6;
}

std::string WarRaceMapOne::GetElementSprite(int id) {
    switch (id) {
    case 0: return "icon_item_06";
    case 1: return "icon_item_07";
    case 2: return "icon_item_08";
    default: return {};
    }
}

std::string WarRaceMapOne::GetEmpriteSprite(int side) {
    return side == 1 ? "marker_war_arvon" : side == 2 ? "marker_war_tessal" : std::string();
}

// The kind minus 99 is the last digit of the name: 101 gives icon_war_02 and 105 gives
// icon_war_06. Other kinds give an empty name, which BuffSpriteOf turns into no sprite.
std::string WarRaceMapOne::GetBufSprite(int boosterKind) {
    if (boosterKind >= 101 && boosterKind <= 105) return "icon_war_0" + std::to_string(boosterKind - 99);
    return {};
}

namespace {

// The sprite on a tile's icon renderer, which is enabled only when it received one.
void SetIcon(const engine::Ref<engine::Image>& renderer, const std::optional<engine::Sprite>& sprite) {
    auto* image = renderer.Get();
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
}

} // namespace

std::optional<engine::Sprite> WarRaceMapOne::ElementSpriteOf(int id) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetElementSprite(id);
    // A missing atlas and an empty name both end as no sprite, so callers have one case to handle.
    return atlas && !name.empty() ? atlas->GetCommonSmall(name) : std::nullopt;
}

std::optional<engine::Sprite> WarRaceMapOne::EmpireSpriteOf(int side) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetEmpriteSprite(side);
    return atlas && !name.empty() ? atlas->GetWar(name) : std::nullopt;
}

std::optional<engine::Sprite> WarRaceMapOne::BuffSpriteOf(int boosterKind) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetBufSprite(boosterKind);
    return atlas && !name.empty() ? atlas->GetCommonSmall(name) : std::nullopt;
}

engine::Vector2 WarRaceMapOne::PositionXY() const {
    auto* rt = gameObject().rectTransform();
    return rt ? rt->anchoredPosition() : engine::Vector2{0, 0};
}

void WarRaceMapOne::SetPositionXY(engine::Vector2 p) {
    if (auto* rt = gameObject().rectTransform()) rt->SetAnchoredPosition(p);
}

namespace {

// The Apply methods fill this by position, so the field order must match their brace lists; two
// swapped bools would still compile.
struct CellLook {
    bool button, bg, next, war, winner, lighting, buff, element;
};

// Writes all eight switches on each call, so nothing of the previous look stays behind, whatever
// order the looks come in.
void ApplyLook(WarRaceMapOne& cell, const CellLook& look) {
    if (auto* b = cell.m_btnBattle.Get()) b->SetInteractable(look.button);
    ShowGo(cell.m_bgRoot, look.bg);
    ShowGo(cell.m_nextRoot, look.next);
    ShowGo(cell.m_warRoot, look.war);
    ShowGo(cell.m_winnerRoot, look.winner);
    ShowGo(cell.m_lightingRoot, look.lighting);
    ShowGo(cell.m_buffRoot, look.buff);
    ShowGo(cell.m_elementRoot, look.element);
}

void SetLighting(WarRaceMapOne& cell, float alpha) {
    cell.m_lightingAlpha = alpha;
    if (auto* image = cell.m_lightingRenderer.Get()) image->SetColor({0, 0, 0, alpha});
}

// The share background split in the two sides' colours by the side-1 part.
void SetShare(WarRaceMapOne& cell, const Player::PlayerWarRaceTile& tile) {
    cell.m_shareFactor = Player::PlayerWarRaceTileDto(tile).GetShareFactor().first;
    // Created once per cell and kept, so later calls change just the factor. A material shared
    // between cells would give them all the same split.
    if (!cell.m_matProBlock) cell.m_matProBlock = engine::PropertyMaterial::Create(WarRaceMapOne::kShareShader);
    cell.m_matProBlock->SetFloat(WarRaceMapOne::kShareFactor, cell.m_shareFactor);
    if (auto* image = cell.m_bgRenderer.Get()) {
        image->SetMaterial(cell.m_matProBlock);
        const float f = cell.m_shareFactor;
        // The image colour carries the same share as a plain blend: factor 1 gives the Arvon
        // colour, 0 the Tessal colour, and 0.5 the midpoint, where red is (255 + 25) / 2 = 140 of
        // 255.
        image->SetColor({kArvonColor.r * f + kTessalColor.r * (1 - f), kArvonColor.g * f + kTessalColor.g * (1 - f),
                         kArvonColor.b * f + kTessalColor.b * (1 - f), 1});
    }
}

void SetElement(WarRaceMapOne& cell, const Player::PlayerWarRaceTile& tile) {
    SetIcon(cell.m_elementRenderer, WarRaceMapOne::ElementSpriteOf(tile.resource_type));
    SetText(cell.m_elementValue, engine::text::Format("{0}%", Grouped(tile.resource_ratio)));
}

} // namespace

void WarRaceMapOne::ApplyNone() {
    ApplyLook(*this, {false, false, false, false, false, true, false, false});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyNext() {
    ApplyLook(*this, {false, false, true, false, false, true, false, false});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyOpen() {
    // The one look with a usable button. The lighting root is off here, so the alpha set next does
    // not show.
    ApplyLook(*this, {true, true, false, true, false, false, false, true});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyDone() { ApplyLook(*this, {false, true, false, false, true, false, true, true}); }

void WarRaceMapOne::SetStateOpen(const Player::PlayerWarRaceTile& tile) {
    SetShare(*this, tile);
    SetElement(*this, tile);
    ApplyOpen();
}

void WarRaceMapOne::SetStateDone(const Player::PlayerWarRaceTile& tile) {
    // SetTile comes here with occupied tiles alone; the check covers a direct call with another
    // status, which gets the plain look instead of a winner emblem.
    if (tile.status != Player::PlayerWarRaceTileStatus::Occupy) {
        ApplyNone();
        return;
    }
    SetIcon(m_winnerRenderer, EmpireSpriteOf(Player::PlayerWarRaceTileDto(tile).GetOccupySide()));
    SetShare(*this, tile);
    SetElement(*this, tile);
    SetIcon(m_buffRenderer, BuffSpriteOf(tile.buff_type));
    SetText(m_buffValue, "+" + Grouped(tile.buff_ratio) + "%");
    ApplyDone();
}

// Passing no tile changes the look alone: m_tile keeps the last record, so TileId, Status and
// IsOpen go on answering from it. A status outside the four below is stored but leaves the look as
// it was.
void WarRaceMapOne::SetTile(const std::optional<Player::PlayerWarRaceTile>& tile) {
    if (tile) m_tile = tile;
    if (!tile) {
        ApplyNone();
        return;
    }
    const std::string& status = tile->status;
    if (status == Player::PlayerWarRaceTileStatus::Truce) ApplyNone();
    else if (status == Player::PlayerWarRaceTileStatus::Battle) SetStateOpen(*tile);
    else if (status == Player::PlayerWarRaceTileStatus::Occupy) SetStateDone(*tile);
    else if (status == Player::PlayerWarRaceTileStatus::Will) ApplyNext();
}

// Touches the background root alone, and lasts until the next Apply method writes the roots again.
void WarRaceMapOne::FrorceBgVisible(bool value) {
    const std::string status = Status();
    ShowGo(m_bgRoot, value || status == Player::PlayerWarRaceTileStatus::Battle || status == Player::PlayerWarRaceTileStatus::Occupy);
}

void WarRaceMapOne::DoShowArrowClock(int clock, const std::string& skinName) {
    // Clock 2 maps to slot 0 and 12 to slot 5, so the array must be in clock order. Clocks of 1 or
    // less and those past the array are dropped before an index is formed.
    if (clock <= 1 || clock / 2 > static_cast<int>(m_buffArrows.size())) return;
    auto* arrow = m_buffArrows[clock / 2 - 1].Get();
    if (!arrow) return;
    arrow->gameObject().SetActive(true);
    // An arrow whose skeleton is still loading takes the skin and the loop when it arrives.
    arrow->initialSkinName = skinName;
    if (arrow->IsValid()) arrow->Skeleton().SetSkin(skinName);
    arrow->SetEnabled(true);
    arrow->loop = true;
    arrow->SetAnimationName(std::to_string(clock));
}

std::vector<std::pair<int, std::string>> WarRaceMapOne::ShownArrows() const {
    std::vector<std::pair<int, std::string>> out;
    // Reverses the slot rule of DoShowArrowClock: slot 0 reports 2 and slot 5 reports 12. A
    // skeleton that is not valid yet reports the skin it was told to start with.
    for (std::size_t k = 0; k < m_buffArrows.size(); ++k)
        if (auto* arrow = m_buffArrows[k].Get(); arrow && arrow->gameObject().activeSelf())
            out.emplace_back(static_cast<int>(k + 1) * 2, arrow->IsValid() ? arrow->Skeleton().Skin() : arrow->initialSkinName);
    return out;
}

// The arrows appear on the tiles named as sources, not on this one: each source found turns an
// arrow toward this cell. Side 1 goes first, so when both sides name the same source, their shared
// arrow ends in the side 2 skin. The cells must be in place beforehand, since the clock comes from
// their positions.
engine::Routine WarRaceMapOne::DoShowBuffs(WarRaceMapWindow& map) {
    if (!m_tile) co_return;
    // A copy, because the routine spans frames and SetTile may replace m_tile while the loops
    // still walk its lists.
    const auto tile = *m_tile;
    engine::Ref<WarRaceMapOne> self(this);
    engine::Ref<WarRaceMapWindow> window(&map);
    for (int side : {1, 2}) {
        const auto& entries = side == 1 ? tile.buff_info_side1 : tile.buff_info_side2;
        const std::string skin = side == 1 ? "arvon" : "tessal";
        for (const auto& entry : entries) {
            // Either object may be destroyed during the wait below, so both are checked again
            // before use.
            if (!self || !window) co_return;
            auto* source = window->FindOne(entry.from_tile_id);
            if (!source) continue;
            source->DoShowArrowClock(WarRaceMapTileUtil::GetBuffClock(source->PositionXY(), PositionXY()), skin);
            co_await engine::EndOfFrame();
        }
    }
}

} // namespace Norvik::War
