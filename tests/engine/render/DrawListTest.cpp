/*
 * Checks BuildDrawList, which turns a world's canvases, sprites and skeletons into a flat list of
 * commands, drawn from first to last. The tests that look at a list set up objects through the UI
 * fixture, step the world, build the list and look commands up by the name of their object. They
 * cover order, what is left out, colours, clips, pixel rectangles, the default look of unset
 * controls, and the camera that world objects are seen through. The last test asks the render
 * system for its renderer instead. Boxes are x, y, width and height relative to the parent, with y
 * growing upwards.
 */
#include "engine/render/DrawList.h"

#include "engine/ui/UiFixture.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/input/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLook.h"

#include <algorithm>

using namespace engine;

namespace {

// Both helpers identify a command by its object's name, so the tests give the objects they look up
// distinct names.
struct DrawListTest : uitest::UiFixture {
    std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        // A command without an object still takes a place, so the positions in the result match
        // those in the list.
        for (auto& c : list.commands) out.push_back(c.object ? c.object->GetName() : "?");
        return out;
    }
    // Returns the first match, as a pointer into the list. Keep the list alive while using it; a
    // list built inside an expression is gone at the end of that expression.
    const DrawCommand* Find(const DrawList& list, std::string_view name) {
        for (auto& c : list.commands)
            if (c.object && c.object->GetName() == name) return &c;
        return nullptr;
    }
};

TEST_F(DrawListTest, DrawsInTheOrderTheEventSystemHits) {
    // A later root canvas with a lower order draws first; a nested canvas that overrides sorting draws
    // by its own order; inside one canvas, parents before children and earlier siblings first.
    ImageBox("a-back", nullptr, {0, 0, 100, 100});
    auto& front = ImageBox("a-front", nullptr, {0, 0, 100, 100});
    ImageBox("a-front-child", &front, {0, 0, 50, 50});
    auto& nested = Box("nested", nullptr, {0, 0, 100, 100});
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    // With the override on, the nested canvas is sorted by its own 9 instead of the 5 its parent
    // canvas gets below, so its image comes after everything in that canvas.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(9);
    ImageBox("nested-image", &nested, {0, 0, 10, 10});
    // The expected order of the canvases is therefore -1, 5, 9, although the canvas with -1 is
    // created last.
    canvas->SetSortingOrder(5);
    auto& lowObject = scene->CreateUIObject("LowCanvas");
    lowObject.AddComponent<Canvas>().SetSortingOrder(-1);
    auto& low = scene->CreateUIObject("low-image", &lowObject);
    low.AddComponent<Image>();
    world.Step();

    EXPECT_EQ(Names(BuildDrawList(world)), (std::vector<std::string>{"low-image", "a-back", "a-front", "a-front-child", "nested-image"}));
    // The topmost hit is the last drawn at that point.
    EXPECT_EQ(world.Service<EventSystem>().RaycastTop({5, 5}), Find(BuildDrawList(world), "nested-image")->object);
}

TEST_F(DrawListTest, WhatIsHiddenOrInvisibleAddsNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get their object
        // as the argument.
        void (*hide)(GameObject& go);
    };
    const Case cases[] = {
        {"inactive object", [](GameObject& go) { go.SetActive(false); }},
        {"disabled image", [](GameObject& go) { go.GetComponent<Image>()->SetEnabled(false); }},
        {"clear colour", [](GameObject& go) { go.GetComponent<Image>()->SetColor(Color::Clear()); }},
        {"group at alpha 0", [](GameObject& go) { go.AddComponent<CanvasGroup>().SetAlpha(0); }},
        {"zero size", [](GameObject& go) { go.rectTransform()->sizeDelta = {0, 40}; }},
    };
    // The cases share one world and the hidden objects stay in it; the case name doubles as the
    // object name, so a lookup finds only its own case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = ImageBox(c.name, nullptr, {10, 10, 40, 40});
        world.Step();
        // Seen first, so that its absence below is the work of hide and not of a box that was
        // never drawn.
        ASSERT_NE(Find(BuildDrawList(world), c.name), nullptr);
        c.hide(go);
        world.Step();
        EXPECT_EQ(Find(BuildDrawList(world), c.name), nullptr);
    }
}

TEST_F(DrawListTest, ColoursCarryTintAndGroupAlphaAndMasksClip) {
    auto& panel = Box("panel", nullptr, {100, 100, 200, 200});
    // The group sits two levels above the image, so its alpha has to come down through inner,
    // which has no group of its own.
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<RectMask2D>();
    auto& inner = Box("inner", &panel, {0, 0, 100, 100});
    inner.AddComponent<RectMask2D>();
    // Larger than both masks on all sides, so the clip and the rectangle of the command cannot be
    // mistaken for each other.
    auto& image = ImageBox("image", &inner, {-50, -50, 400, 400});
    image.GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
    image.GetComponent<Image>()->SetTransitionTint({0.5f, 1, 1, 1});
    auto& outside = ImageBox("outside", nullptr, {0, 0, 10, 10});
    world.Step();

    auto list = BuildDrawList(world);
    const DrawCommand* c = Find(list, "image");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawKind::Rect);
    // Image colour times tint: red is 1 * 0.5. Alpha also takes the group: 0.8 * 1 * 0.5 = 0.4.
    EXPECT_NEAR(c->color.r, 0.5f, 1e-5);
    EXPECT_NEAR(c->color.a, 0.4f, 1e-5);
    ASSERT_TRUE(c->clip.has_value());
    // Nested masks clip to their overlap: the inner mask's own rectangle here.
    EXPECT_EQ(*c->clip, (Rect{100, 100, 100, 100}));
    // The rectangle stays uncut, as the clip is carried beside it: the corner is 100 - 50 = 50 and
    // the size is still 400.
    EXPECT_EQ(c->rect, (Rect{50, 50, 400, 400}));
    // No mask among its parents means no clip at all, not a clip of the whole screen.
    EXPECT_FALSE(Find(list, "outside")->clip.has_value());
    (void)outside;
}

TEST_F(DrawListTest, ImagesTextsAndSkeletonsBecomeTheirKinds) {
    auto& sprited = ImageBox("sprited", nullptr, {0, 0, 300, 100});
    Sprite sprite;
    sprite.name = "frame";
    sprite.size = {30, 10};
    sprite.borderMin = {4, 4};
    sprite.borderMax = {4, 4};
    sprited.GetComponent<Image>()->SetSprite(sprite);
    sprited.GetComponent<Image>()->SetType(ImageTypeKind::Sliced);
    auto& filled = ImageBox("filled", nullptr, {0, 0, 200, 50});
    auto* bar = filled.GetComponent<Image>();
    bar->SetType(ImageTypeKind::Filled);
    bar->SetFillMethod(FillMethodKind::Horizontal);
    // With a horizontal fill, origin 1 is the right edge, so the bar loses its left part as the
    // amount drops.
    bar->SetFillOrigin(1);
    bar->SetFillAmount(0.25f);
    auto& label = Box("label", nullptr, {0, 200, 400, 80});
    auto& text = label.AddComponent<Text>();
    text.SetText("Gold <color=#ffcc00>120</color>");
    text.SetFontSize(30);
    text.SetAlignment(TextAnchorKind::MiddleCenter);
    auto& empty = Box("empty-label", nullptr, {0, 300, 400, 80});
    // Its text is never set, and a label without words is expected to add no command.
    empty.AddComponent<Text>();
    auto& logo = Box("Logo", nullptr, {0, 400, 200, 200});
    // Added without skeleton data, unlike Effect below, and the two are expected to differ: this
    // one leaves a placeholder, the other nothing.
    logo.AddComponent<SkeletonGraphic>();
    // An effect whose skeleton is loaded but shows no attachment between its plays.
    auto& effect = Box("Effect", nullptr, {0, 400, 200, 200});
    // The data has an animation but no slots, so there is no attachment to show.
    effect.AddComponent<SkeletonGraphic>(SkeletonData::FromJson(R"({"animations":{"on":{"duration":0.5}}})"));
    // From here canvas units and pixels differ by a factor of two. The boxes above are in units,
    // the rectangles of the commands in pixels.
    canvas->SetScaleFactor(2);
    world.Step();

    auto list = BuildDrawList(world);
    const DrawCommand* s = Find(list, "sprited");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, DrawKind::Sprite);
    EXPECT_EQ(s->sprite.name, "frame");
    EXPECT_EQ(s->imageType, ImageTypeKind::Sliced);
    // The canvas scale is passed along with the command, while borders and sprite size stay as the
    // sprite gives them.
    EXPECT_NEAR(s->pixelScale, 2, 1e-5);
    const DrawCommand* f = Find(list, "filled");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, DrawKind::Rect);
    EXPECT_NEAR(f->rect.width, 100, 1e-3);  // a quarter of 400 pixels, kept at the right edge
    // Width alone would also fit a bar kept at the left; comparing the right edges tells the two
    // apart.
    EXPECT_NEAR(f->rect.xMax(), filled.rectTransform()->WorldRect().xMax(), 1e-3);
    const DrawCommand* t = Find(list, "label");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, DrawKind::Text);
    // The colour tag splits the text into "Gold " and "120"; the tags themselves are not part of
    // any run.
    ASSERT_EQ(t->runs.size(), 2u);
    EXPECT_EQ(t->runs[0].text, "Gold ");
    EXPECT_TRUE(t->runs[1].hasColor);
    // Still the size set on the component: the canvas scale of 2 is not multiplied into it.
    EXPECT_EQ(t->fontSize, 30);
    EXPECT_EQ(t->alignment, TextAnchorKind::MiddleCenter);
    EXPECT_EQ(Find(list, "empty-label"), nullptr);
    const DrawCommand* p = Find(list, "Logo");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, DrawKind::Placeholder);
    EXPECT_EQ(p->label, "Logo");  // no skeleton data: no attachment to name
    EXPECT_EQ(Find(list, "Effect"), nullptr) << "a loaded skeleton that shows nothing draws nothing, not its object's name";
}

TEST_F(DrawListTest, WhatAScreenLeavesUnsetIsDrawnInTheLook) {
    // A panel or a button without a picture is no white box and a label stays readable on it; whatever
    // the screen set itself is drawn as set.
    Sprite frame;
    frame.name = "frame";
    frame.size = {32, 32};
    auto& panel = ImageBox("panel", nullptr, {0, 0, 300, 400});
    auto& body = Box("body", &panel, {10, 10, 200, 40}).AddComponent<Text>();
    body.SetText("Fleet");
    auto& button = MakeButton("button", &panel, {10, 100, 200, 80});
    auto& caption = Box("caption", &button.gameObject(), {0, 0, 200, 80}).AddComponent<Text>();
    caption.SetText("OK");
    // A name under its button stands on what is around the button.
    Box("beside", &button.gameObject(), {0, -50, 200, 40}).AddComponent<Text>().SetText("Fleet");
    auto& sized = MakeButton("sized", &panel, {10, 200, 200, 80});
    auto& sizedCaption = Box("sized-caption", &sized.gameObject(), {0, 0, 200, 80}).AddComponent<Text>();
    sizedCaption.SetText("Close");
    sizedCaption.SetFontSize(30);
    // A caption left unset in a button is drawn centred, as the checks below show for "caption",
    // so this asks that an alignment set by the screen is kept.
    sizedCaption.SetAlignment(TextAnchorKind::UpperLeft);
    sizedCaption.SetColor({1, 0, 0, 1});
    // A button whose screen made its words light gets a dark ground, and its other words turn light too.
    auto& lit = MakeButton("lit", &panel, {220, 100, 70, 80});
    auto& litCaption = Box("lit-caption", &lit.gameObject(), {0, 40, 70, 40}).AddComponent<Text>();
    // The words are set but the ground of the button is not, so the ground has to follow the words
    // here; for navy and bubble the words follow the ground.
    litCaption.SetText("1,200");
    litCaption.SetColor({0.95f, 0.92f, 0.88f, 1});
    Box("lit-note", &lit.gameObject(), {0, 0, 70, 40}).AddComponent<Text>().SetText("Gold");
    // So do the words of a button the screen coloured dark.
    auto& navy = MakeButton("navy", &panel, {10, 300, 200, 80});
    navy.GetComponent<Image>()->SetColor({0.15f, 0.18f, 0.35f, 1});
    Box("navy-caption", &navy.gameObject(), {0, 0, 200, 80}).AddComponent<Text>().SetText("Campaign");
    // And so do the words of a button washed in a faint tint over the panel (a message bubble).
    auto& bubble = MakeButton("bubble", &panel, {220, 300, 70, 80});
    // The colour itself is white, yet at alpha 0.12 mostly the panel shows through. Judging the
    // ground by its colour without the alpha would give dark words on a dark panel.
    bubble.GetComponent<Image>()->SetColor({1, 1, 1, 0.12f});
    Box("bubble-text", &bubble.gameObject(), {0, 0, 70, 80}).AddComponent<Text>().SetText("hello");
    auto& toggleObject = Box("toggle", &panel, {220, 10, 60, 60});
    auto* ground = ImageBox("toggle-ground", &toggleObject, {0, 0, 60, 60}).GetComponent<Image>();
    // The image is a child of the toggle, not on the same object. Being its target graphic is what
    // links it to the control, and it is drawn as a control ground rather than as a panel.
    toggleObject.AddComponent<Toggle>().SetTargetGraphic(ground);
    auto* white = ImageBox("chosen-white", nullptr, {400, 0, 100, 100}).GetComponent<Image>();
    // White set by the screen has to stay white, although an image with neither colour nor
    // picture, such as panel, is drawn in the look's colour.
    white->SetColor(Color::White());
    auto* pictured = ImageBox("pictured", nullptr, {400, 200, 100, 100}).GetComponent<Image>();
    // Only the picture is set here, no colour; it is drawn in white so that its own colours come
    // out unchanged.
    pictured->SetSprite(frame);
    world.Step();

    struct Case {
        const char* name;
        Color color;
    };
    const Case cases[] = {
        {"panel", look::kPanel},
        {"body", look::kText},
        {"button", look::kControl},
        {"caption", look::kControlText},
        {"beside", look::kText},
        {"sized", look::kControl},
        {"sized-caption", {1, 0, 0, 1}},
        {"toggle-ground", look::kControl},
        {"lit", look::kDarkControl},
        {"lit-caption", {0.95f, 0.92f, 0.88f, 1}},
        {"lit-note", look::kText},
        {"navy-caption", look::kText},
        {"bubble-text", look::kText},
        {"chosen-white", Color::White()},
        {"pictured", Color::White()},
    };
    // Kept in a variable because the pointers found below point into it.
    const DrawList list = BuildDrawList(world);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawCommand* d = Find(list, c.name);
        ASSERT_NE(d, nullptr);
        // Compared exactly: with no tint at work, the look's colours and the screen's own must
        // arrive unchanged.
        EXPECT_EQ(d->color, c.color);
    }
    const DrawCommand* b = Find(list, "body");
    EXPECT_EQ(b->fontSize, look::kBodySize);
    EXPECT_EQ(b->alignment, TextAnchorKind::UpperLeft);
    // The name is a child of the button, but its box runs from 50 to 10 below the button's lower
    // edge. So it gets the body size and the panel's text colour, not those of a caption: where a
    // text stands counts, not only its parent.
    EXPECT_EQ(Find(list, "beside")->fontSize, look::kBodySize);
    const DrawCommand* cap = Find(list, "caption");
    EXPECT_EQ(cap->fontSize, look::kCaptionSize);
    EXPECT_EQ(cap->alignment, TextAnchorKind::MiddleCenter);
    const DrawCommand* set = Find(list, "sized-caption");
    EXPECT_EQ(set->fontSize, 30);
    EXPECT_EQ(set->alignment, TextAnchorKind::UpperLeft);
    // The look only fills in: a tint still darkens the ground and a caption keeps the size layouts measure.
    button.gameObject().GetComponent<Image>()->SetTransitionTint({0.5f, 0.5f, 0.5f, 1});
    // Built again without a step in between, so the list takes the tint as it stands at the call.
    EXPECT_NEAR(Find(BuildDrawList(world), "button")->color.r, look::kControl.r * 0.5f, 1e-5);
    // The caption was drawn at look::kCaptionSize above, but the component still reports the body
    // size. The look is applied to the command and not written back, or layouts would change by
    // drawing.
    EXPECT_EQ(caption.fontSize(), look::kBodySize);
}

TEST_F(DrawListTest, AControlThatCannotBeUsedIsGreyedNotSeeThrough) {
    // Its disabled tint halves the alpha: the look's own ground stays opaque (greyed) so its dark caption
    // keeps a light ground, while a ground the screen coloured or pictured fades as tinted.
    Sprite frame;
    frame.name = "frame";
    frame.size = {32, 32};
    auto& panel = ImageBox("panel", nullptr, {0, 0, 400, 400});
    auto& plain = MakeButton("plain", &panel, {10, 10, 200, 80});
    Box("plain-caption", &plain.gameObject(), {0, 0, 200, 80}).AddComponent<Text>().SetText("OK");
    auto& coloured = MakeButton("coloured", &panel, {10, 100, 200, 80});
    coloured.GetComponent<Image>()->SetColor({0.2f, 0.6f, 0.3f, 1});
    auto& pictured = MakeButton("pictured", &panel, {10, 200, 200, 80});
    pictured.GetComponent<Image>()->SetSprite(frame);
    // Switched off before the first step, so the list below is built with the disabled tint in
    // place.
    for (Button* b : {&plain, &coloured, &pictured}) b->SetInteractable(false);
    world.Step();
    const float tint = plain.colors().disabledColor.a;
    // Guards the checks below: with a disabled tint of alpha 1, an opaque ground and a faded one
    // would look the same.
    ASSERT_LT(tint, 1.0f);
    const DrawList list = BuildDrawList(world);
    EXPECT_FLOAT_EQ(Find(list, "plain")->color.a, 1.0f);
    // Only the alpha of the tint is held back; its colour still darkens the ground, which is what
    // makes it look greyed.
    EXPECT_NEAR(Find(list, "plain")->color.r, look::kControl.r * plain.colors().disabledColor.r, 1e-5);
    EXPECT_FLOAT_EQ(Find(list, "coloured")->color.a, tint);
    EXPECT_FLOAT_EQ(Find(list, "pictured")->color.a, tint);
    // The ground stayed light and opaque, so the caption keeps the dark text colour of a usable
    // control.
    EXPECT_EQ(Find(list, "plain-caption")->color, look::kControlText);
}

TEST_F(DrawListTest, WorldSpritesDrawUnderTheCanvasesWhereTheCameraSeesThem) {
    auto& cameraObject = scene->CreateObject("Camera");
    // The tag is what makes this the main camera; the object's name plays no part in it.
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(10);  // 2000 pixels over 20 units: 100 pixels a unit
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& ship = scene->CreateObject("Ship");
    auto& sr = ship.AddComponent<SpriteRenderer>();
    sr.sprite = "ship_01";
    sr.size = {2, 1};
    ship.transform().SetPosition({1, 0, 0});
    ImageBox("hud", nullptr, {0, 0, 10, 10});
    world.Step();

    auto list = BuildDrawList(world);
    // The main camera also decides the colour the frame is cleared to.
    EXPECT_EQ(list.clearColor, camera.backgroundColor);
    // Must hold before the first command is read below, as an empty list has no front.
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Ship", "hud"}));
    const DrawCommand& c = list.commands.front();
    EXPECT_EQ(c.kind, DrawKind::Sprite);
    // A world sprite is known by its name only, which travels in the label.
    EXPECT_EQ(c.label, "ship_01");
    // The view is 1000 by 2000 pixels with the camera at its centre. The ship stands one unit to
    // the right, so its centre is at 500 + 100, and half its width of 200 is taken off to get the
    // left edge.
    EXPECT_NEAR(c.rect.x, 500 + 100 - 100, 0.5);
    // Level with the camera: the centre is at 1000, less half the height of 100.
    EXPECT_NEAR(c.rect.y, 1000 - 50, 0.5);
    EXPECT_NEAR(c.rect.width, 200, 0.5);
    EXPECT_NEAR(c.rect.height, 100, 0.5);
}

TEST_F(DrawListTest, ASceneBackdropStandsBetweenOtherScenesWorldAndItsOwn) {
    // A backdrop kept from an earlier screen (another scene's world), then the screen's own backdrop
    // canvas, then the screen's own world objects (a skeleton boxed at the size its descriptor gives),
    // then its other canvases.
    auto& cameraObject = scene->CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().SetOrthographicSize(10);
    cameraObject.transform().SetPosition({0, 0, -10});
    // Object and sprite get the same name, so a sprite can be looked up in the list by the name
    // passed here.
    auto sprite = [](Scene& in, const char* name) {
        auto& sr = in.CreateObject(name).AddComponent<SpriteRenderer>();
        sr.sprite = name;
        sr.size = {1, 1};
    };
    sprite(*scene, "machine_part");
    auto& machine = scene->CreateObject("machine");
    // The skeleton gives its size in its own units: 300 * 0.01 = 3 world units, which at 100
    // pixels a unit is a box 300 pixels wide.
    machine.transform().SetLocalScale({0.01f, 0.01f, 1});
    auto& skeleton = machine.AddComponent<SkeletonAnimation>();
    // One slot with an attachment set is enough to have something to draw, and the attachment's
    // name becomes the label.
    skeleton.SetSkeletonData(SkeletonData::FromJson(
        R"({"name": "machine", "skeleton": {"width": 300, "height": 200}, "bones": [{"name": "root"}],
            "slots": [{"name": "body", "bone": "root", "attachment": "machine_art"}]})"));
    ImageBox("hud", nullptr, {0, 0, 10, 10});
    auto& backdropObject = scene->CreateUIObject("Backdrop");
    auto& backdrop = backdropObject.AddComponent<Canvas>();
    // This flag moves the canvas below the world objects of its scene. Without it the ground would
    // be drawn over them, as the hud is.
    backdrop.SetBehindWorld(true);
    backdrop.SetSortingOrder(-20);
    auto& ground = scene->CreateUIObject("ground", &backdropObject);
    ground.AddComponent<Image>();
    // A scene has to be registered under a name before it can be loaded by it; the empty builder
    // leaves it without objects.
    engine::SceneRegistry::Register("Kept", [](Scene&) {});
    // Additive keeps the fixture's scene loaded beside it. The kept scene comes last, yet its
    // sprite has to be drawn first.
    Scene* kept = world.Scenes().LoadScene("Kept", LoadSceneMode::Additive);
    ASSERT_TRUE(kept);
    sprite(*kept, "kept_backdrop");
    world.Step();

    const DrawList list = BuildDrawList(world);
    const auto names = Names(list);
    // Gives names.size() for a name that is not in the list, which is larger than any real
    // position.
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // Without this a missing hud would pass as drawn last. With it, kept_backdrop, ground and
    // machine_part must be present too, since each has to come before a name that is.
    ASSERT_LT(at("hud"), static_cast<long>(names.size()));
    EXPECT_LT(at("kept_backdrop"), at("ground"));
    EXPECT_LT(at("ground"), at("machine_part"));
    EXPECT_LT(at("ground"), at("machine"));
    EXPECT_LT(at("machine_part"), at("hud"));
    const DrawCommand* art = Find(list, "machine");
    // Needed for more than the pointer: a missing machine would still satisfy the comparison with
    // ground above.
    ASSERT_TRUE(art);
    EXPECT_EQ(art->label, "machine_art");
    EXPECT_NEAR(art->rect.width, 300, 0.5) << "3 world units at 100 pixels a unit";
    EXPECT_NEAR(art->rect.height, 200, 0.5);
}

TEST_F(DrawListTest, WorldSpritesDrawThroughTheMainCameraElseThroughTheSceneOwnCamera) {
    // A field whose only camera carries another tag (the battle's) is still drawn, through that camera;
    // once a main camera stands beside it, the main camera wins.
    auto camera = [&](const char* name, const char* tag, float size, Color background) -> Camera& {
        // The orthographic size is half the height of the view in units, so 10 shows 20 units over
        // 2000 pixels and 5 shows 10.
        auto& go = scene->CreateObject(name);
        go.SetTag(tag);
        auto& c = go.AddComponent<Camera>();
        c.SetOrthographicSize(size);
        c.backgroundColor = background;
        go.transform().SetPosition({0, 0, -10});
        return c;
    };
    auto& battle = camera("BattleCamera", "BattleCamera", 10, {0.3f, 0.1f, 0.1f, 1});
    auto& ship = scene->CreateObject("Ship");
    auto& sr = ship.AddComponent<SpriteRenderer>();
    sr.sprite = "ship_01";
    sr.size = {2, 1};
    world.Step();

    auto list = BuildDrawList(world);
    EXPECT_EQ(list.clearColor, battle.backgroundColor);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Ship"}));
    // The ship is 2 units wide, so its width in pixels tells which camera it was drawn through:
    // 200 for the battle camera, 400 for the main one.
    EXPECT_NEAR(list.commands.front().rect.width, 200, 0.5) << "100 pixels a unit through the field's camera";

    // Only the camera is switched off; the ship stays active, so an empty list comes from the lack
    // of a camera.
    battle.gameObject().SetActive(false);
    world.Step();
    EXPECT_TRUE(BuildDrawList(world).commands.empty()) << "no active camera: nothing of the world is drawn";

    // Both cameras are active now, so the main one has to win by its tag and not for want of
    // another.
    battle.gameObject().SetActive(true);
    auto& main = camera("Camera", "MainCamera", 5, {0.1f, 0.2f, 0.3f, 1});
    world.Step();
    list = BuildDrawList(world);
    // Colour and scale are both checked, so that they cannot come from two different cameras.
    EXPECT_EQ(list.clearColor, main.backgroundColor);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Ship"}));
    EXPECT_NEAR(list.commands.front().rect.width, 400, 0.5) << "200 pixels a unit through the main camera";
}

TEST_F(DrawListTest, HeadlessWorldsKeepTheNullRenderer) {
    ImageBox("box", nullptr, {0, 0, 10, 10});
    auto& render = world.Service<RenderSystem>();
    // Gives null if the renderer is of another type, and the assertion below stops the test before
    // it is used.
    auto* null = dynamic_cast<NullRenderer*>(&render.GetRenderer());
    ASSERT_NE(null, nullptr);
    render.RenderFrame();
    // Exactly 1: the frame reached this renderer, and setting up the world had drawn none before
    // it.
    EXPECT_EQ(null->FrameCount(), 1);
}

} // namespace
