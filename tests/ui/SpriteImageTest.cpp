#include "UiBaseFixture.h"

#include "ui/SpriteImage.h"

#include "engine/ui/Button.h"

using namespace Norvik;

namespace {

struct SpriteImageTest : uibasetest::UiBaseFixture {
    engine::GameObject& Box(const char* name, engine::GameObject& parent, float x) {
        auto& go = scene->CreateUIObject(name, &parent);
        auto* rt = go.rectTransform();
        rt->sizeDelta = {100, 100};
        rt->SetAnchoredPosition({x, 0});
        return go;
    }
};

// A picture missing from the pack must not take a cell's only tap area with it; an icon that is not where
// the tap lands goes off as before.
TEST_F(SpriteImageTest, AMissingPictureKeepsATapAreaTappableAndClear) {
    struct Case {
        const char* what;
        bool onButton;        // the image sits on the button's own object (else on a child of it)
        bool buttonDraws;     // the button's object has a hit area of its own
        bool raycastTarget;
        bool tapArea;
    };
    const Case cases[] = {
        {"the button's own picture", true, false, true, true},
        {"the only picture under a button that draws nothing", false, false, true, true},
        {"an icon over a button's own background", false, true, true, false},
        {"a picture that takes no hits", true, false, false, false},
    };
    float x = -700;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& cell = Box("Cell", *canvasObject, x += 220);
        auto& button = cell.AddComponent<engine::Button>();
        int clicks = 0;
        button.onClick.Subscribe([&] { ++clicks; }).AddTo(button);
        if (c.buttonDraws) cell.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
        auto& image = (c.onButton ? cell : Box("Picture", cell, 0)).AddComponent<engine::Image>();
        image.SetRaycastTarget(c.raycastTarget);

        ui::SetSpriteOrHide(&image, nullptr);
        EXPECT_EQ(image.enabled(), c.tapArea);
        EXPECT_EQ(ui::IsTapArea(image), c.tapArea);
        if (c.tapArea) {
            EXPECT_EQ(image.drawnColor().a, 0.0f) << "nothing is drawn in place of the picture";
            EXPECT_TRUE(engine::testing::Tap(world, cell));
            EXPECT_EQ(clicks, 1) << "the tap reaches the cell's button";
        }

        engine::Sprite picture;
        picture.name = "icon";
        picture.size = {64, 64};
        ui::SetSpriteOrHide(&image, &picture);
        EXPECT_TRUE(image.enabled());
        EXPECT_EQ(image.drawnColor().a, 1.0f) << "the picture is drawn once it is there";
        ASSERT_NE(image.sprite(), nullptr);
        EXPECT_EQ(image.sprite()->name, "icon");
    }
}

// A picture takes its own size where it fits its room and shrinks evenly, keeping its shape, where it does not.
TEST_F(SpriteImageTest, APictureTakesItsOwnSizeWithinItsRoom) {
    struct Case {
        engine::Vector2 picture, room, shown;
    };
    const Case cases[] = {
        {{40, 20}, {100, 100}, {40, 20}},
        {{96, 96}, {56, 56}, {56, 56}},
        {{200, 100}, {100, 100}, {100, 50}},
        {{100, 300}, {150, 100}, {100.0f / 3, 100}},
    };
    for (const auto& c : cases) {
        auto& image = Box("Picture", *canvasObject, 0).AddComponent<engine::Image>();
        engine::Sprite picture;
        picture.size = c.picture;
        ui::SetSpriteOrHide(&image, &picture);
        ui::SetNativeSizeWithin(image, c.room);
        const engine::Vector2 shown = image.rectTransform().sizeDelta;
        EXPECT_NEAR(shown.x, c.shown.x, 0.01f) << c.picture.x << " x " << c.picture.y << " in " << c.room.x << " x " << c.room.y;
        EXPECT_NEAR(shown.y, c.shown.y, 0.01f) << c.picture.x << " x " << c.picture.y << " in " << c.room.x << " x " << c.room.y;
    }
}

} // namespace
