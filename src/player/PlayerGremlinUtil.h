#pragma once
// The gremlin rules the screens share: names, option texts and icons, image ids and sprite names, the
// stat totals a gremlin adds to its hero and the cost of hatching at once.
#include "player/PlayerGremlinInfo.h"

#include "engine/ui/Sprite.h"

#include <array>
#include <optional>
#include <string>

namespace Norvik::Player {

// The seven stat totals of a gremlin: leadership, attack, defence, govern, ability, main option 13 and
// skill level.
using GremlinStatusInfo = std::array<int, 7>;

class PlayerGremlinUtil {
public:
    static std::string ToStr(GremlinTypeKind type);
    static std::string GradeNumToStr(int grade);
    static std::string TypeNumToStr(int type);
    // The gremlin-data row's name; empty without a row.
    static std::string GetName(int optionType1);
    // grade + option_type1 × 10 + 1; 0 without a record.
    static int GetImageId(const PlayerGremlinInfo* info);
    static int GetImageId(int optionType1, int grade) { return grade + optionType1 * 10 + 1; }
    // "gremlin_{0:D2}_{1}" of (id / 10 − id / 1000 × 100, id mod 10).
    static std::string GetResId(int imageId);
    static std::string MainOptionEffectDesc(int id);
    static std::string SubOptionEffectDesc(int id);
    static int MainOptionTypeToImageId(int type);
    static int SubOptionTypeToImageId(int type);
    // ceil(seconds / 432) within 0..100: 100 for the whole twelve hours.
    static int CaculateQuickCost(float secondsLeft);
    static GremlinStatusInfo GetStatusInfo(const PlayerGremlinInfo& info);
    // The value in the one slot its option type feeds; every slot 0 for a type that feeds none.
    static GremlinStatusInfo GetStatusInfoFormOption(int type, int value);

    static std::optional<engine::Sprite> GetSprite(int imageId);
    static std::optional<engine::Sprite> GetSpriteLong(int imageId);
    static std::optional<engine::Sprite> GetSpriteVertical(int imageId);
    static std::optional<engine::Sprite> GetGradeSprite(int grade);
    // The common sprite "icon_stat_{0:D3}"; none for 0 or below.
    static std::optional<engine::Sprite> GetOptionSprite(int imageId);
};

} // namespace Norvik::Player
