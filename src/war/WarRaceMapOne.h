#pragma once
// One tile of the race war's map: its state, occupier, bonus and element, and the bonus arrows to its
// neighbours; with the tile grid's placement rules.
#include "player/PlayerWarRace.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct PropertyMaterial;
} // namespace engine

namespace Norvik::War {

class WarRaceMapWindow;

struct WarRaceTileVec {
    int x = 0, y = 0;
};

struct WarRaceMapTileUtil {
    // Odd columns stand on the grid; even ones (and 0 or negative odd ones: the remainder keeps the
    // sign) are shifted by `tileOffset`. Rows grow downward.
    static engine::Vector2 GetPositionXY(int posX, int posY, WarRaceTileVec tileSize, WarRaceTileVec tileOffset, float startX,
                                         float startY);
    // The clock (2, 4, 6, 8, 10, 12) an arrow on `from` points at to reach `to`.
    static int GetBuffClock(engine::Vector2 from, engine::Vector2 to);
};

class WarRaceMapOne : public engine::Behaviour {
public:
    // The bonus arrow's skeleton: the skins "arvon" and "tessal", one looping animation per clock.
    static constexpr const char* kArrowAddress = "spine/fx_war_buff_arrow";
    engine::Ref<engine::Button> m_btnBattle;
    engine::Ref<engine::Image> m_bgRenderer, m_lightingRenderer;
    engine::Ref<engine::GameObject> m_bgRoot, m_nextRoot, m_warRoot, m_winnerRoot, m_lightingRoot, m_buffRoot, m_elementRoot;
    // The occupier emblem, the bonus icon and the element icon; each is enabled only with a sprite.
    engine::Ref<engine::Image> m_winnerRenderer, m_buffRenderer, m_elementRenderer;
    engine::Ref<engine::Text> m_buffValue, m_elementValue;
    // The six arrow animations, pointing at 2, 4, ..., 12 o'clock, in the skin of the side they carry.
    std::vector<engine::Ref<engine::SkeletonGraphic>> m_buffArrows;
    std::optional<Player::PlayerWarRaceTile> m_tile;
    float m_shareFactor = 0.5f;   // the side-1 part of the share background
    // The share background's own material, made on first use: its "_Factor" splits the tile in the two
    // sides' colours.
    std::shared_ptr<engine::PropertyMaterial> m_matProBlock;
    static constexpr const char* kShareShader = "war_tile_share";
    static constexpr const char* kShareFactor = "_Factor";
    float m_lightingAlpha = 0.5f;

    int TileId() const { return m_tile ? m_tile->tile_id : 0; }
    std::string Status() const { return m_tile ? m_tile->status : std::string(); }
    bool IsOpen() const { return Status() == Player::PlayerWarRaceTileStatus::Battle; }
    engine::Vector2 PositionXY() const;
    void SetPositionXY(engine::Vector2 p);

    void SetTile(const std::optional<Player::PlayerWarRaceTile>& tile);
    void ApplyNone();
    void ApplyNext();
    void ApplyOpen();
    void ApplyDone();
    void SetStateOpen(const Player::PlayerWarRaceTile& tile);
    void SetStateDone(const Player::PlayerWarRaceTile& tile);
    // The share background: always shown with `value`, else only for a tile in battle or occupied.
    void FrorceBgVisible(bool value);
    engine::Routine DoShowBuffs(WarRaceMapWindow& map);
    void DoShowArrowClock(int clock, const std::string& skinName);
    // The arrows now on, as (clock, skin).
    std::vector<std::pair<int, std::string>> ShownArrows() const;

    static std::string GetElementSprite(int id);
    static std::string GetEmpriteSprite(int side);
    static std::string GetBufSprite(int boosterKind);
    // The sprites of those names from their atlases (common small, war, common small); none for an
    // empty name.
    static std::optional<engine::Sprite> ElementSpriteOf(int id);
    static std::optional<engine::Sprite> EmpireSpriteOf(int side);
    static std::optional<engine::Sprite> BuffSpriteOf(int boosterKind);
};

} // namespace Norvik::War
