#pragma once
// Post-processing of the backdrop. `MobilePostData` is one full set of settings; `MobilePost` is the
// component under the background that holds the settings in use (a renderer reads them).
#include "core/MonoSingleton.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Norvik {

enum class ColorTableDimensionKind : int { Dim2D = 0, Dim3D = 1 };

struct MobilePostData {
    bool blur = false;
    float blurAmount = 0;
    std::string blurMask;  // texture address; empty: no mask
    int passes = 1;
    bool bloom = false;
    engine::Color bloomColor;
    float bloomAmount = 0;
    float bloomThreshold = 0;
    bool colorTable = false;
    ColorTableDimensionKind colorTableDimension = ColorTableDimensionKind::Dim2D;
    float colorTableAmount = 0;
    std::string colorTableSource;  // texture address
    bool imageFiltering = false;
    float contrast = 0;
    float brightness = 0;
    float saturation = 0;
    float exposure = 0;
    float gamma = 0;
    bool chromaticAberration = false;
    float offset = 0;
    bool vignette = false;
    float vignetteValue = 0;
    std::string material;
    bool operator==(const MobilePostData&) const = default;
};

class MobilePost : public engine::Behaviour, public MobilePostData {};

class MobilePostController : public MonoSingleton<MobilePostController> {
public:
    // Copies every setting into the backdrop's post-processing; false (logged) when there is none.
    bool SettingPostProcessing(const MobilePostData& postData);
    // Only the blur left: amount 0.33 in 3 passes, without a mask.
    bool ClearPostProcessing();

private:
    static MobilePost* Target();
};

} // namespace Norvik
