/*
 * Checks that float properties set on a material are seen through the graphic that uses it, and
 * that two materials do not share values. The test writes to one material, reads it back after
 * each write, and uses an untouched second one for comparison.
 */
#include "UiFixture.h"

#include "engine/ui/MaterialProperties.h"

#include <memory>

using namespace engine;

namespace {

struct MaterialTest : uitest::UiFixture {};

// A graphic shows the very material its maker changes: a property never written reads 0, the last write
// wins, and each material keeps its own values.
TEST_F(MaterialTest, FloatPropertiesReachTheGraphicAndStayWithTheirMaterial) {
    auto& icon = *ImageBox("icon", nullptr, {0, 0, 100, 100}).GetComponent<Image>();
    auto& other = *ImageBox("other", nullptr, {100, 0, 100, 100}).GetComponent<Image>();
    auto fade = PropertyMaterial::Create("brightness");
    // Same name as the first on purpose: values must belong to the object and not to the name.
    auto plain = PropertyMaterial::Create("brightness");
    icon.SetMaterial(fade);
    other.SetMaterial(plain);
    ASSERT_EQ(icon.material().get(), fade.get());
    EXPECT_EQ(icon.material()->name, "brightness");
    EXPECT_FALSE(fade->HasFloat("_Brightness_Fade_1"));
    EXPECT_EQ(fade->GetFloat("_Brightness_Fade_1"), 0.0f);

    struct Step {
        const char* property;
        float value;
    };
    // The first property is written twice, 0.25 and then 1, with another in between, so the checks
    // after the loop show that the later write replaced the earlier one and left "_Factor" alone.
    for (const Step& step : {Step{"_Brightness_Fade_1", 0.25f}, Step{"_Factor", 0.7f}, Step{"_Brightness_Fade_1", 1.0f}}) {
        SCOPED_TRACE(step.property);
        fade->SetFloat(step.property, step.value);
        EXPECT_EQ(fade->GetFloat(step.property), step.value);
        EXPECT_TRUE(fade->HasFloat(step.property));
    }
    EXPECT_EQ(fade->GetFloat("_Brightness_Fade_1"), 1.0f);
    EXPECT_EQ(fade->GetFloat("_Factor"), 0.7f);
    EXPECT_FALSE(plain->HasFloat("_Factor"));
    EXPECT_EQ(plain->GetFloat("_Brightness_Fade_1"), 0.0f);
    EXPECT_EQ(other.material().get(), plain.get());
}

} // namespace
