#include "player/PlayerImageUtil.h"

#include "core/ResourceAtlas.h"

#include "engine/text/Format.h"

namespace Norvik::Player {

using engine::text::Format;

bool PlayerHeroImageUtil::IsNpc(int id) {
    return (id >= 801 && id <= 810) || (id >= 851 && id <= 860) || (id >= 901 && id <= 910) || id == 1301;
}

std::string PlayerHeroImageUtil::GetResId(int humanImageId) {
    if (IsAide(humanImageId)) return Format("hero_{0:D3}_1", humanImageId);
    if (IsNpc(humanImageId)) return Format("npc_{0:D3}", humanImageId);
    return Format("hero_{0:D3}_{1:D2}_{2:D1}", humanImageId / 1000, (humanImageId / 10) % 100, humanImageId % 10);
}

std::optional<engine::Sprite> PlayerHeroImageUtil::GetSprite(int humanImageId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    if (IsNpc(humanImageId)) return atlas->GetNpcHero(GetResId(humanImageId));
    return atlas->GetHero(GetResId(humanImageId));
}

std::string PlayerGremlinUtil::GetResId(int imageId) { return Format("gremlin_{0:D2}_{1}", (imageId / 10) % 100, imageId % 10); }

std::string PlayerFleetUtil::GetResId(int body_type) { return Format("fleet_{0}", body_type); }

std::string PlayerScienceUtil::GetResId(int imgId) {
    if (imgId < 100) return Format("science_{0:D2}", imgId);
    if (imgId < 1000) return Format("science_{0:D2}_{1:D2}", imgId / 100, imgId % 100);
    return Format("science_{0:D2}_{1:D2}_{2:D1}", (imgId / 1000) % 100, (imgId / 10) % 100, imgId % 10);
}

std::string PlayerCampaignUtil::GetResId(int num) { return Format("bg_dialog_{0}_01", num); }

} // namespace Norvik::Player
