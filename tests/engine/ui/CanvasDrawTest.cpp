#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/Assets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine::ui::testing {
namespace {

std::vector<std::string> Sprites(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands) out.push_back(c.kind == DrawKind::Text ? c.text : c.sprite);
    return out;
}

TEST_F(UiTest, CanvasesDrawInSortOrderAndTheirGraphicsInHierarchyOrder) {
    auto image = [&](GameObject* parent, const std::string& sprite, Rect r) {
        GameObject* go = Box(parent, sprite, r);
        go->GetComponent<Image>()->SetSprite(sprite);
        return go;
    };
    GameObject* panel = image(canvasObject, "panel", {0, 0, 500, 500});
    image(panel, "icon", {10, 10, 50, 50});
    image(canvasObject, "hidden", {0, 0, 10, 10})->SetActive(false);
    image(canvasObject, "footer", {0, 0, 10, 10});
    // A canvas sorted below the first draws before it; a nested canvas with its own sorting draws on top.
    GameObject* back = CreateUIObject(world.PersistentScene(), "Back");
    back->AddComponent<Canvas>().sortingOrder = -1;
    image(back, "backdrop", {0, 0, 1000, 2000});
    GameObject* counter = image(panel, "counter", {0, 0, 10, 10});
    auto& raised = counter->AddComponent<Canvas>();
    raised.overrideSorting = true;
    raised.sortingOrder = 3;
    image(counter, "coin", {0, 0, 5, 5});

    EXPECT_EQ(Sprites(Draw()), (std::vector<std::string>{"backdrop", "panel", "icon", "footer", "counter", "coin"}));
    raised.overrideSorting = false;  // back into its parent's drawing, in hierarchy order
    EXPECT_EQ(Sprites(Draw()), (std::vector<std::string>{"backdrop", "panel", "icon", "counter", "coin", "footer"}));
}

TEST_F(UiTest, DrawCommandsCarryScreenRectanglesAlphaAndMaskClips) {
    GameObject* view = Box(canvasObject, "view", {100, 200, 400, 300});
    view->AddComponent<Mask>().showMaskGraphic = false;
    view->AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject* row = Box(view, "row", {-50, 250, 200, 100});
    row->GetComponent<Image>()->color = Color{1, 0, 0, 0.8f};
    GameObject* label = Box(row, "label", {0, 0, 200, 100}, false);
    label->AddComponent<Text>().SetText("Hi <size=40>there</size>");

    const DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);  // the mask's own graphic is hidden
    const DrawCommand& r = list.commands[0];
    // World (50, 450)-(250, 550) in a 2000-pixel-tall screen: top-left origin puts its top at 1450.
    EXPECT_EQ(r.dst, (Rect{50, 1450, 200, 100}));
    EXPECT_FLOAT_EQ(r.color.a, 0.4f);
    EXPECT_TRUE(r.clipped);
    EXPECT_EQ(r.clip, (Rect{100, 1500, 400, 300}));  // the view, top-left origin
    const DrawCommand& t = list.commands[1];
    EXPECT_EQ(t.kind, DrawKind::Text);
    EXPECT_EQ(t.text, "Hi <size=40>there</size>");
    EXPECT_TRUE(t.clipped);

    // Items clipped away are not hit: the row's left part sticks out of the view.
    std::vector<RaycastResult> hits;
    canvasObject->GetComponent<GraphicRaycaster>()->Raycast({75, 500}, hits);
    EXPECT_TRUE(hits.empty());
    canvasObject->GetComponent<GraphicRaycaster>()->Raycast({150, 500}, hits);
    EXPECT_FALSE(hits.empty());
}

TEST_F(UiTest, ScaledCanvasesScaleFontsAndSizeTags) {
    RT(canvasObject).localScale = {1, 1, 1};
    canvas->SetScaleFactor(0.5f);
    Step();
    GameObject* label = Box(canvasObject, "label", {0, 0, 400, 100}, false);
    label->AddComponent<Text>().SetText("<size=40>9</size> coins");
    label->GetComponent<Text>()->fontSize = 30;
    const DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands[0].fontSize, 15);
    EXPECT_EQ(list.commands[0].text, "<size=20>9</size> coins");
    EXPECT_EQ(list.commands[0].dst, (Rect{0, 1950, 200, 50}));
}

// The headless measure: 0.6 of the size per letter in bold, lines 1.2 of the size apart.
TEST_F(UiTest, ShrinkToFitTextsComeDownUntilTheyFitTheirRectangle) {
    const struct {
        const char* text;
        bool wrap;
        Vec2 box;
        float drawn;  // font size, in pixels on this canvas
    } rows[] = {
        {"Play", false, {400, 100}, 50},                 // fits: the designed size
        {"Complete Step", false, {390, 100}, 50},        // 13 letters at 50 are exactly 390 wide
        {"Complete Step", false, {195, 100}, 25},        // one line shrinks straight to its width
        {"Hazel's Bakery", true, {400, 70}, 46},         // a second line does not fit: one step down, one line
        {"Save Progress", true, {300, 100}, 38.93f},     // steps down until its two lines fit the height
        {"Extraordinarily", true, {100, 200}, 20},       // one word never breaks: it shrinks to 40% at most
    };
    for (const auto& row : rows) {
        GameObject* label = Box(canvasObject, "label", {0, 0, row.box.x, row.box.y}, false);
        auto& text = label->AddComponent<Text>();
        text.SetText(row.text);
        text.fontSize = 50;
        text.bold = true;
        text.wrap = row.wrap;
        text.shrinkToFit = true;
        const DrawList list = Draw();
        ASSERT_EQ(list.commands.size(), 1u) << row.text;
        EXPECT_LE(list.commands[0].fontSize, row.drawn + 0.05f) << row.text;
        EXPECT_GE(list.commands[0].fontSize, row.drawn * 0.92f - 0.05f) << row.text;
        const Vec2 drawn = Assets::MeasureText(row.text, list.commands[0].fontSize, row.wrap ? row.box.x : 0, true);
        if (std::string(row.text) != "Extraordinarily") {
            EXPECT_LE(drawn.x, row.box.x + 0.5f) << row.text;
            EXPECT_LE(drawn.y, row.box.y + 0.5f) << row.text;
        }
        label->Destroy();
        Step();
    }
}

// Frames in which the tree stays as it was reuse what the canvas learnt of it, so what changes without
// a change of the tree must still show in the next frame.
TEST_F(UiTest, AnUnchangedTreeStillDrawsWhatChangedInItsWidgets) {
    GameObject* view = Box(canvasObject, "view", {100, 200, 400, 300});
    auto& mask = view->AddComponent<Mask>();
    auto& group = view->AddComponent<CanvasGroup>();
    GameObject* row = Box(view, "row", {0, 0, 200, 100});
    auto& image = *row->GetComponent<Image>();
    auto& label = Box(row, "label", {10, 0, 50, 50}, false)->AddComponent<Text>();
    label.SetText("1");
    using Check = std::function<void(const DrawList& before, const DrawList& after)>;
    const struct {
        const char* change;
        std::function<void()> apply;
        Check check;
    } rows[] = {
        {"a group fades", [&] { group.alpha = 0.25f; },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.back().color.a, 0.25f); }},
        {"a mask hides its graphic", [&] { mask.showMaskGraphic = false; },
         [](const DrawList&, const DrawList& l) { EXPECT_EQ(l.commands.size(), 2u); }},
        {"a parent moves", [&] { RT(row).localPosition.x += 40; },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.back().dst.x, 150); }},
        {"a parent turns", [&] { RT(row).localRotation = 90; },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.back().rotation, -90); }},
        {"a label changes", [&] { label.SetText("2"); },
         [](const DrawList&, const DrawList& l) { EXPECT_EQ(l.commands.back().text, "2"); }},
        {"a label's size changes", [&] { label.fontSize = 20; },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.back().fontSize, 20); }},
        {"an image's colour changes", [&] { image.color = Color{0, 1, 0, 1}; },
         [](const DrawList&, const DrawList& l) { EXPECT_EQ(l.commands.front().color, (Color{0, 1, 0, 0.25f})); }},
        {"a button tints an image", [&] { image.SetTint(Color{1, 1, 1, 0.5f}); },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.front().color.a, 0.125f); }},
        {"an image's sprite changes", [&] { image.SetSprite("tile.png"); },
         [](const DrawList&, const DrawList& l) { EXPECT_EQ(l.commands.front().sprite, "tile.png"); }},
        {"an image fills", [&] { image.type = ImageType::Filled, image.SetFillAmount(0.5f); },
         [](const DrawList&, const DrawList& l) {
             EXPECT_EQ(l.commands.front().imageType, ImageType::Filled);
             EXPECT_FLOAT_EQ(l.commands.front().fillAmount, 0.5f);
         }},
        {"a rectangle grows", [&] { RT(row).SetSizeDelta({300, 100}); },
         [](const DrawList&, const DrawList& l) { EXPECT_FLOAT_EQ(l.commands.front().dst.width, 300); }},
        {"the screen grows shorter", [] { Screen::SetSize(1000, 1500); },
         [](const DrawList& before, const DrawList& l) {
             EXPECT_FLOAT_EQ(l.commands.front().dst.y, before.commands.front().dst.y - 500);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.change);
        const DrawList before = Draw();
        r.apply();
        Step();
        r.check(before, Draw());
    }
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
