/*
 * Draws sprites, text and masks through a camera and checks the resulting commands: their order,
 * screen rectangles, rotation, clipping and look. Draw() fills a new list for one camera without
 * stepping the world, while the test with two cameras goes through Renderer::BuildFrame and needs
 * a frame to pass after cameras come or go. Expected numbers follow from the fixture's 540x960
 * screen at 96 pixels per unit: world (0, 0) lands on (270, 480), and y grows downwards in the
 * commands but upwards in the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "World2DFixture.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteMask.hpp"
#include "engine/world2d/TextRenderer.hpp"

namespace dunmere::engine::world2d::testing {
namespace {

// Compares each side within a hundredth of a pixel, since the rectangles come from float
// arithmetic; the label tells which table row failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

// The sorting layer decides first, then the order, then depth with the farther z drawn earlier,
// then the place in the hierarchy. So "fx" comes last despite its order of -5, and "d0far" at z 5
// precedes "d0" at z 0.
TEST_F(World2DTest, SortsByLayerOrderZGroupsAndHierarchy) {
    SortingLayers::SetOrder({"Background", "Default", "Board", "Items", "Effects"});
    struct Row {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Creation order is deliberately not the draw order.
    const Row loose[] = {
        {"fx", "Effects", -5, 0}, {"item", "Items", 0, 0},     {"d1", "Default", 1, 0}, {"d0", "Default", 0, 0},
        {"unk", "Nope", 0, 0},    {"d0far", "Default", 0, 5}, {"board", "Board", 0, 0}, {"bg", "Background", 0, 0},
    };
    for (const Row& r : loose) {
        auto& s = Sprite(r.name, {0, 0, r.z});
        // "Nope" is not among the layers set above, so "unk" sorts as Default and lands between
        // "d0" and "d1".
        s.SetSortingLayerName(r.layer);
        s.sortingOrder = r.order;
    }
    // A group at Board/10 keeps its children together, however they sort on their own.
    GameObject* grp = Object("grp");
    auto& group = grp->AddComponent<SortingGroup>();
    group.SetSortingLayerName("Board");
    group.sortingOrder = 10;
    // The children's own layers still order them inside the group: "g_lo" on Background precedes
    // "g_hi" on Effects. Towards everything else both stand at the group's place.
    Sprite("g_hi", {}, grp).SetSortingLayerName("Effects");
    Sprite("g_lo", {}, grp).SetSortingLayerName("Background");
    // Equal places fall back to hierarchy order, not the order of enabling.
    GameObject* row = Object("row");
    Sprite("t1", {}, row).SetSortingLayerName("Items");
    auto& t2 = Sprite("t2", {}, row);
    t2.SetSortingLayerName("Items");
    // Puts t2 ahead of t1 although it was created second, so that creation order and hierarchy
    // order disagree.
    t2.gameObject().SetSiblingIndex(0);
    // "d0" was made before "unk", which sorts as Default: hierarchy decides between them too.

    const std::vector<std::string> expected{"bg",   "d0far", "d0",   "unk", "d1", "board", "g_lo",
                                            "g_hi", "item",  "t2",   "t1",  "fx"};
    // "item", "t2" and "t1" tie on layer, order and depth; "item" leads because its object was
    // created before "row", the parent of the other two.
    EXPECT_EQ(Names(Draw()), expected);

    // Moving objects in the tree changes the order at the next draw.
    t2.gameObject().SetSiblingIndex(1);
    // From 10 to -10 the group passes from behind "board", which has order 0, to ahead of it, and
    // takes both children along.
    group.sortingOrder = -10;
    const std::vector<std::string> moved{"bg", "d0far", "d0", "unk", "d1", "g_lo", "g_hi",
                                         "board", "item", "t1", "t2", "fx"};
    EXPECT_EQ(Names(Draw()), moved);
}

// The expected rectangle is the one before rotation, given from its top-left corner; the turn is a
// separate value in the command.
TEST_F(World2DTest, SpriteScreenRectThroughCamera) {
    struct Row {
        const char* label;
        Vec3 cameraAt;
        Rect viewport;
        Vec3 at;
        Vec2 size;  // {0,0}: native 128 px at 100 pixels per unit
        Vec3 scale;
        float rotation;
        Rect dst;
        // The sign is opposite to the world rotation because screen y points down: 30 degrees
        // becomes -30.
        float screenRotation;
        bool flipY;
        bool clipped;
    };
    const Rect full{0, 0, 1, 1};
    // In the first row 128 px at 100 per unit make 1.28 units, or 122.88 px, and 270 - 61.44 =
    // 208.56 is the left edge. In the second the centre is (270 + 96, 480 - 192) = (366, 288), and
    // half of 192x96 taken off gives (270, 240).
    const Row rows[] = {
        {"native size", {0, 0, -10}, full, {0, 0}, {0, 0}, {1, 1, 1}, 0, {208.56f, 418.56f, 122.88f, 122.88f}, 0, false, false},
        {"set size, moved", {0, 0, -10}, full, {1, 2}, {2, 1}, {1, 1, 1}, 0, {270, 240, 192, 96}, 0, false, false},
        {"negative scale", {0, 0, -10}, full, {0, 0}, {1, 1}, {2, -1, 1}, 0, {174, 432, 192, 96}, 0, true, false},
        {"rotated", {0, 0, -10}, full, {0, 0}, {1, 1}, {1, 1, 1}, 30, {222, 432, 96, 96}, -30, false, false},
        {"camera moved", {2, -1, -10}, full, {2, -1}, {1, 1}, {1, 1, 1}, 0, {222, 432, 96, 96}, 0, false, false},
        // Bottom-right quarter: 480 px tall viewport, 48 px per unit, centre (405, 720) from the top-left.
        {"viewport", {0, 0, -10}, {0.5f, 0, 0.5f, 0.5f}, {1, 0}, {1, 1}, {1, 1, 1}, 0, {429, 696, 48, 48}, 0, false, true},
    };
    auto& sprite = Sprite("s");
    for (const Row& r : rows) {
        // Every row sets the whole pose, the size and the viewport, so no row depends on what an
        // earlier one left in the shared sprite and camera.
        cameraObject->transform().localPosition = r.cameraAt;
        camera->viewport = r.viewport;
        sprite.size = r.size;
        sprite.transform().localPosition = r.at;
        sprite.transform().localScale = r.scale;
        sprite.transform().localRotation = r.rotation;
        const auto commands = Draw();
        ASSERT_EQ(commands.size(), 1u) << r.label;
        ExpectRect(commands[0].dst, r.dst, r.label);
        EXPECT_FLOAT_EQ(commands[0].rotation, r.screenRotation) << r.label;
        EXPECT_EQ(commands[0].flipY, r.flipY) << r.label;
        EXPECT_EQ(commands[0].clipped, r.clipped) << r.label;
        // The viewport's y counts from the bottom, so a y of 0 with height 0.5 is the lower half,
        // which starts at 480 when measured from the top.
        if (r.clipped) ExpectRect(commands[0].clip, {270, 480, 270, 480}, r.label);
    }
}

TEST_F(World2DTest, ParentTransformsComposeLikeTransformPoint) {
    GameObject* parent = Object("parent", {1, 1, 0});
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2, 1};
    auto& child = Sprite("child", {1, 0, 0}, parent);
    // Scale, rotation and translation apply in that order: (1, 0) doubles to (2, 0), a quarter
    // turn makes it (0, 2), and the parent's (1, 1) moves it to (1, 3).
    const Vec3 expected = child.transform().position();  // (1, 3)
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].dst.Center().x, 270 + expected.x * 96, 0.01f);
    EXPECT_NEAR(commands[0].dst.Center().y, 480 - expected.y * 96, 0.01f);
    EXPECT_NEAR(commands[0].dst.width, 192, 0.01f);
    EXPECT_FLOAT_EQ(commands[0].rotation, -90);
    // World bounds keep y pointing up, so x and y name the lower-left corner: centre (1, 3) less
    // half of the doubled size gives (0, 2).
    ExpectRect(child.bounds(), {0, 2, 2, 2}, "world bounds");
}

TEST_F(World2DTest, WorldTextSizedInWorldUnits) {
    auto& text = Object("label", {1, 0, 0})->AddComponent<TextRenderer>();
    text.text = "Bakery";
    text.fontSize = 0.5f;
    text.size = {3, 1};
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Text);
    EXPECT_EQ(commands[0].text, "Bakery");
    // Font size and box both scale by 96: 0.5 gives 48, and 3x1 gives 288x96 around the centre
    // (366, 480).
    EXPECT_FLOAT_EQ(commands[0].fontSize, 48);
    ExpectRect(commands[0].dst, {222, 432, 288, 96}, "text box");
}

TEST_F(World2DTest, DrawsOnlyWhatTheCameraSees) {
    Sprite("seen");
    // The view is 540 / 96 = 5.625 units wide, so it ends about 2.8 units from the centre.
    Sprite("far away", {20, 0, 0});
    Sprite("inactive").gameObject().SetActive(false);
    Sprite("disabled").SetEnabled(false);
    Sprite("culled layer").gameObject().layer = 3;
    Sprite("destroyed").gameObject().Destroy();  // counts as none before the frame ends
    camera->cullingMask = ~(1u << 3);
    EXPECT_EQ(Names(Draw()), std::vector<std::string>{"seen"});
}

TEST_F(World2DTest, CamerasDrawThroughTheRendererBelowTheUi) {
    Sprite("s");
    camera->depth = -1;
    GameObject* second = Object("Overlay Camera", {0, 0, -10});
    auto& overlay = second->AddComponent<Camera>();
    overlay.depth = 5;
    overlay.clearBackground = false;
    world.StepFrames(1);  // the service follows the enabled cameras every frame
    // The draw order is ten times the camera's depth: -1 gives -10 and 5 gives 50.
    EXPECT_EQ(World2D::CameraDrawOrder(*camera), -10);
    EXPECT_EQ(World2D::CameraDrawOrder(overlay), 50);
    EXPECT_LT(World2D::CameraDrawOrder(overlay), World2D::UiDrawOrder);
    DrawList list;
    Renderer::BuildFrame(list);
    // Both cameras see the one sprite, so it appears once for each of them.
    EXPECT_EQ(Names(list.commands), (std::vector<std::string>{"s", "s"}));

    // A full-screen camera that clears first sets the list's clear colour; a later one with a
    // viewport paints its background over its own rectangle only.
    camera->clearBackground = true;
    camera->backgroundColor = Color::Black();
    overlay.clearBackground = true;
    overlay.backgroundColor = Color{0, 0, 1, 1};
    overlay.viewport = {0, 0.5f, 1, 0.5f};
    // The same list is passed again, yet the counts go from 2 to 3 and later to 1, so building a
    // frame replaces the earlier commands.
    Renderer::BuildFrame(list);
    EXPECT_EQ(list.clearColor, Color::Black());
    ASSERT_EQ(list.commands.size(), 3u);
    // The overlay's background stands between the first camera's sprite and its own, so it covers
    // the former and lies beneath the latter.
    EXPECT_EQ(list.commands[1].sprite, "");
    EXPECT_EQ(list.commands[1].color, (Color{0, 0, 1, 1}));
    // A viewport y of 0.5 from the bottom with height 0.5 is the upper half of the screen, so the
    // rectangle begins at 0.
    EXPECT_EQ(list.commands[1].dst, (Rect{0, 0, 540, 480}));

    second->Destroy();
    // The destroyed camera drops out once a frame has passed. The remaining one clears the full
    // screen through the list's clear colour, which adds no command.
    world.StepFrames(1);
    Renderer::BuildFrame(list);
    EXPECT_EQ(list.commands.size(), 1u);
}

TEST_F(World2DTest, SpriteMasksClipTheRenderersThatInteract) {
    GameObject* maskObject = Object("mask");
    auto& mask = maskObject->AddComponent<SpriteMask>();
    mask.size = {2, 2};  // 192 px square at the centre of the screen
    const Rect maskRect{174, 384, 192, 192};

    struct Row {
        const char* label;
        SpriteMaskInteraction interaction;
        Vec3 at;
        Vec2 size;
        std::vector<Rect> clips;  // one per command; an empty rect means unclipped
    };
    // Inner braces mean one unclipped command, and plain empty braces mean no command at all.
    // Drawing outside the mask takes four strips, above, below, left and right, which with the
    // mask's square exactly tile the 540x960 screen. At (3, 3) the small sprite spans x from 510
    // to 606 and is still partly on screen, so there the mask alone decides whether it draws.
    const Row rows[] = {
        {"no interaction", SpriteMaskInteraction::None, {0, 0}, {4, 4}, {{}}},
        {"inside", SpriteMaskInteraction::VisibleInsideMask, {0, 0}, {4, 4}, {maskRect}},
        {"inside, away from the mask", SpriteMaskInteraction::VisibleInsideMask, {3, 3}, {1, 1}, {}},
        {"outside, around the mask", SpriteMaskInteraction::VisibleOutsideMask, {0, 0}, {4, 4},
         {{0, 0, 540, 384}, {0, 576, 540, 384}, {0, 384, 174, 192}, {366, 384, 174, 192}}},
        {"outside, within the mask", SpriteMaskInteraction::VisibleOutsideMask, {0, 0}, {1, 1}, {}},
        {"outside, away from the mask", SpriteMaskInteraction::VisibleOutsideMask, {3, 3}, {1, 1}, {{}}},
    };
    auto& sprite = Sprite("s");
    for (const Row& r : rows) {
        sprite.maskInteraction = r.interaction;
        sprite.transform().localPosition = r.at;
        sprite.size = r.size;
        const auto commands = Draw();
        // Stops the test on a wrong count, because the loop indexes both lists by the same number.
        ASSERT_EQ(commands.size(), r.clips.size()) << r.label;
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(commands[i].clipped, r.clips[i].width > 0) << r.label;
            if (commands[i].clipped) ExpectRect(commands[i].clip, r.clips[i], r.label);
        }
    }

    // A custom range reaches only the renderers above its back bound and up to its front bound:
    // an inside-only renderer out of range has no mask and does not show.
    sprite.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // The last row left the sprite at (3, 3), clear of the mask; back at the centre, only the
    // range decides whether it shows.
    sprite.transform().localPosition = {};
    mask.isCustomRangeActive = true;
    mask.backSortingOrder = 0;
    mask.frontSortingOrder = 5;
    sprite.sortingOrder = 3;
    EXPECT_EQ(Draw().size(), 1u);
    sprite.sortingOrder = 0;
    // Order 0 equals the back bound, which is excluded, while 3 lay between 0 and 5.
    EXPECT_TRUE(Draw().empty());
}

// A renderer whose pose, look, view and masks are as they were adds what it drew last: every change of
// one of them must still show in the next frame.
TEST_F(World2DTest, AKeptRendererStillDrawsWhatChangedInIt) {
    GameObject* holder = Object("holder");
    auto& sprite = Sprite("s", {}, holder);
    auto& label = Object("label", {0, -3, 0})->AddComponent<TextRenderer>();
    label.text = "1";
    GameObject* maskObject = Object("mask");
    maskObject->AddComponent<SpriteMask>().size = {2, 2};
    // Returns a pointer into the given vector, or null when no command has that kind, so the
    // vector must outlive the result.
    auto find = [](const std::vector<DrawCommand>& commands, DrawKind kind) -> const DrawCommand* {
        for (const DrawCommand& c : commands)
            if (c.kind == kind) return &c;
        return nullptr;
    };
    // The changes are never undone, so the order of rows matters and later numbers build on
    // earlier rows. The parent at x 1 puts the sprite's left edge at 270 + 96 - 48 = 318, and the
    // camera at x 1 brings it back to 222. Halving the screen width moves the centre to 135 and
    // the edge to 87, while the scale stays at 96 because the height is the same.
    const struct {
        const char* change;
        std::function<void()> apply;
        std::function<void(const DrawCommand* sprite, const DrawCommand* text)> check;
    } rows[] = {
        {"its colour", [&] { sprite.color = Color{1, 0, 0, 1}; },
         [](const DrawCommand* s, const DrawCommand*) { EXPECT_EQ(s->color, (Color{1, 0, 0, 1})); }},
        {"its sprite", [&] { sprite.SetSprite("t"); }, [](const DrawCommand* s, const DrawCommand*) { EXPECT_EQ(s->sprite, "t"); }},
        {"a flip", [&] { sprite.flipX = true; }, [](const DrawCommand* s, const DrawCommand*) { EXPECT_TRUE(s->flipX); }},
        {"slicing", [&] { sprite.drawMode = SpriteDrawMode::Sliced, sprite.sliceBorder = {1, 2, 3, 4}; },
         [](const DrawCommand* s, const DrawCommand*) {
             EXPECT_EQ(s->imageType, ImageType::Sliced);
             EXPECT_EQ(s->sliceBorder[2], 3);
         }},
        {"its parent moves", [&] { holder->transform().localPosition.x = 1; },
         [](const DrawCommand* s, const DrawCommand*) { EXPECT_FLOAT_EQ(s->dst.x, 318); }},
        {"the camera moves", [&] { cameraObject->transform().localPosition.x = 1; },
         [](const DrawCommand* s, const DrawCommand*) { EXPECT_FLOAT_EQ(s->dst.x, 222); }},
        {"it shows inside a mask", [&] { sprite.maskInteraction = SpriteMaskInteraction::VisibleInsideMask; },
         [](const DrawCommand* s, const DrawCommand*) {
             EXPECT_TRUE(s->clipped);
             // With the camera at x 1 the mask's centre is at 270 - 96 = 174 and its left edge 96
             // further left, at 78. Moving the mask by 0.5 then adds 48, giving 126.
             EXPECT_FLOAT_EQ(s->clip.x, 78);
         }},
        {"the mask moves", [&] { maskObject->transform().localPosition.x = 0.5f; },
         [](const DrawCommand* s, const DrawCommand*) { EXPECT_FLOAT_EQ(s->clip.x, 126); }},
        {"a world text changes", [&] { label.text = "2"; },
         [](const DrawCommand*, const DrawCommand* t) { EXPECT_EQ(t->text, "2"); }},
        {"the screen narrows", [] { Screen::SetSize(270, 960); },
         [](const DrawCommand* s, const DrawCommand*) { EXPECT_FLOAT_EQ(s->dst.x, 87); }},
        {"it fades out", [&] { sprite.color.a = 0; }, [](const DrawCommand* s, const DrawCommand*) { EXPECT_EQ(s, nullptr); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.change);
        // This first draw gives the renderers something to keep; without it the draw after the
        // change would not test reuse of the current state.
        Draw();
        r.apply();
        const auto commands = Draw();
        const DrawCommand* s = find(commands, DrawKind::Sprite);
        const DrawCommand* t = find(commands, DrawKind::Text);
        ASSERT_NE(t, nullptr);
        // Only the fading row may lose its sprite command, as its check expects null; the other
        // sprite checks dereference the pointer. Making a std::string compares the text rather
        // than the addresses of two literals.
        if (r.change != std::string("it fades out")) ASSERT_NE(s, nullptr);
        r.check(s, t);
    }
}

}  // namespace
}  // namespace dunmere::engine::world2d::testing
