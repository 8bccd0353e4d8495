/*
 * Writes settings into the post-processing component found under the background. The component is
 * looked up on each call, so no pointer to it can go stale when the background changes.
 */
#include "core/MobilePostController.h"

#include "core/BackgroundController.h"

#include "engine/core/GameObject.h"

namespace Norvik {

MobilePost* MobilePostController::Target() {
    auto* background = BackgroundController::Instance();
    auto* post = background ? background->GetComponentInChildren<MobilePost>(true) : nullptr;
    if (!post) engine::Log("post").Error("No post-processing under the background");
    return post;
}

bool MobilePostController::SettingPostProcessing(const MobilePostData& postData) {
    auto* post = Target();
    if (!post) return false;
    // Assigning through the base replaces the settings as a whole and leaves the component part of
    // the object alone.
    static_cast<MobilePostData&>(*post) = postData;
    return true;
}

bool MobilePostController::ClearPostProcessing() {
    auto* post = Target();
    if (!post) return false;
    // Only the switches go off; amounts such as contrast or bloomAmount keep their last values.
    post->blurMask.clear();
    post->bloom = false;
    post->colorTable = false;
    post->imageFiltering = false;
    post->chromaticAberration = false;
    post->vignette = false;
    post->blur = true;
    post->blurAmount = 0.33f;
    post->passes = 3;
    return true;
}

} // namespace Norvik
