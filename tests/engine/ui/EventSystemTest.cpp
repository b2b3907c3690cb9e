/*
 * Sends simulated pointer input through the event system and compares the exact order in which
 * handlers are called. The test components append "<object>.<event>" to a log held by the fixture,
 * which they reach through a global pointer set and cleared by that fixture. A test builds boxes
 * on a canvas, feeds input with Down, Move, Up or Tap, then empties the log with Take, so an
 * expectation does not see events already checked. The button test counts clicks through a
 * callback instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"

namespace dunmere::engine::ui::testing {
namespace {

// Components made by AddComponent get no constructor arguments here, so this is how they find the
// running test's log. The handlers dereference it without a check, so they need a living
// EventSystemTest.
std::vector<std::string>* gLog = nullptr;

// Records every pointer event it gets as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerCancelHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnPointerCancel(PointerEventData&) override { Log("cancel"); }

private:
    // Appends in call order across objects, so a comparison covers the order between two handlers
    // as well as which of them were called.
    void Log(const char* what) { gLog->push_back(gameObject().name() + "." + what); }
    bool WantsUpdate() const override { return false; }
};

// Clicks only: drags pass it by and go to whatever handles them above.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { gLog->push_back(gameObject().name() + ".click"); }
};

// Drags only, as a scrolling list does: taps go through to what it holds.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ".begin"); }
    void OnDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ".end"); }
};

// Presses and clicks, as a button does.
class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { gLog->push_back(gameObject().name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { gLog->push_back(gameObject().name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { gLog->push_back(gameObject().name() + ".click"); }
};

class EventSystemTest : public UiTest {
protected:
    // The log is already built when the constructor body runs, and the destructor body runs before
    // the log is destroyed, so the pointer does not outlive the vector.
    EventSystemTest() { gLog = &log; }
    ~EventSystemTest() override { gLog = nullptr; }
    // Returns what was logged since the last call and leaves the log empty. Without the reset a
    // table row would also see the rows before it.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    EventSystem& events() { return world.Service<EventSystem>(); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, TheTopMostTargetTakesThePress) {
    // back and front overlap at (150, 150); front is drawn later, so it is on top.
    GameObject* back = Box(canvasObject, "back", {0, 0, 200, 200});
    back->AddComponent<Recorder>();
    GameObject* front = Box(canvasObject, "front", {100, 100, 200, 200});
    front->AddComponent<Recorder>();
    // A second canvas with a higher sorting order wins over a later sibling of the first.
    GameObject* popupRoot = CreateUIObject(world.PersistentScene(), "Popup");
    popupRoot->AddComponent<Canvas>().sortingOrder = 5;
    popupRoot->AddComponent<GraphicRaycaster>();
    GameObject* popup = Box(popupRoot, "popup", {250, 250, 100, 100});
    popup->AddComponent<Recorder>();
    GameObject* late = Box(canvasObject, "late", {250, 250, 100, 100});
    late->AddComponent<Recorder>();

    struct Row {
        Vec2 at;
        Log expected;
    };
    // (275, 275) lies inside front, popup and late together: late is the later sibling on the
    // first canvas, but popup's canvas sorts at 5. (900, 900) lies in no box, so nothing is
    // logged.
    const Row rows[] = {
        {{50, 50}, {"back.down", "back.up", "back.click"}},
        {{150, 150}, {"front.down", "front.up", "front.click"}},
        {{275, 275}, {"popup.down", "popup.up", "popup.click"}},
        {{900, 900}, {}},
    };
    for (const Row& r : rows) {
        Tap(r.at);
        EXPECT_EQ(Take(), r.expected) << r.at.x;
    }
    // The query is made while the finger is down. The Up in between releases pointer 0 before it
    // presses an empty spot.
    Down({150, 150});
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    Up({150, 150});
    Down({900, 900});
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, WorldSpaceButtonsAreHitThroughTheirCamera) {
    GameObject* camObject = world.PersistentScene().CreateGameObject("Camera");
    auto& cam = camObject->AddComponent<Camera>();
    // The size is half the visible height, so 2 * 10 units fill the 2000 pixels.
    cam.orthographicSize = 10;  // 100 pixels per unit on the 2000-pixel screen
    camObject->transform().localPosition = {5, 0, -10};
    // A building's button: one unit square at world (7, 3), drawn by a world-space canvas.
    GameObject* sign = CreateUIObject(world.PersistentScene(), "Sign");
    auto& signCanvas = sign->AddComponent<Canvas>();
    signCanvas.renderMode = RenderMode::WorldSpace;
    signCanvas.worldCamera = &cam;
    sign->AddComponent<GraphicRaycaster>();
    // In world units, so the sign is 100 pixels wide on the screen: x 650 to 750 and y 1250 to
    // 1350.
    RT(sign).SetSizeDelta({1, 1});
    sign->transform().SetPosition({7, 3, 0});
    GameObject* button = CreateUIObject(sign, "button");
    RT(button).Stretch();
    button->AddComponent<Image>();
    button->AddComponent<PressOnly>();

    Tap({700, 1300});  // (7, 3) seen from (5, 0): 200 pixels right of and 300 above the centre
    EXPECT_EQ(Take(), (Log{"button.down", "button.up", "button.click"}));
    Tap({760, 1300});  // 0.6 units off: misses
    EXPECT_EQ(Take(), Log{});
    // It draws where it is hit.
    const DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // Input counts y from the bottom and drawing from the top, so the upper edge at 1350 becomes
    // 2000 - 1350 = 650.
    EXPECT_EQ(list.commands[0].dst, (Rect{650, 650, 100, 100}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    GameObject* card = Box(canvasObject, "card", {0, 0, 400, 400});
    card->AddComponent<Recorder>();
    GameObject* icon = Box(card, "icon", {10, 10, 100, 100});  // an image without handlers
    Box(icon, "badge", {0, 0, 20, 20});
    // Lands on badge, which covers 10 to 30 on both axes. Neither badge nor icon has a handler, so
    // the search climbs two levels to card, which logs under its own name.
    Tap({15, 15});
    EXPECT_EQ(Take(), (Log{"card.down", "card.up", "card.click"}));
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockRaycastsLetThePointerThrough) {
    GameObject* below = Box(canvasObject, "below", {0, 0, 400, 400});
    below->AddComponent<Recorder>();
    GameObject* overlay = Box(canvasObject, "overlay", {0, 0, 400, 400});
    overlay->AddComponent<Recorder>();
    auto& group = overlay->AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // overlay is drawn later and covers below completely, so below can log something only if the
    // hit passes through.
    Tap({50, 50});
    EXPECT_EQ(Take(), (Log{"below.down", "below.up", "below.click"}));
    group.blocksRaycasts = true;
    Tap({50, 50});
    EXPECT_EQ(Take(), (Log{"overlay.down", "overlay.up", "overlay.click"}));
    // A graphic that is not a raycast target is not hit either.
    overlay->GetComponent<Image>()->raycastTarget = false;
    // The group blocks raycasts again at this point, so it is the image's flag alone that lets the
    // tap through.
    Tap({50, 50});
    EXPECT_EQ(Take(), (Log{"below.down", "below.up", "below.click"}));
}

TEST_F(EventSystemTest, ClickOrDragDependsOnTheThreshold) {
    GameObject* list = Box(canvasObject, "list", {0, 0, 500, 500});
    list->AddComponent<DragOnly>();
    GameObject* item = Box(list, "item", {0, 0, 200, 200});
    item->AddComponent<PressOnly>();
    struct Row {
        const char* what;
        Vec2 moveTo;
        Log expected;
    };
    const Row rows[] = {
        {"a small wobble is still a tap", {103, 102},
         {"item.down", "item.up", "item.click"}},
        {"beyond the threshold the list takes the drag: the press ends without a click", {100, 160},
         {"item.down", "list.begin", "item.up", "list.drag", "list.drag", "list.end"}},
    };
    // In the first row the finger ends at (103, 107), about 7.6 pixels from the press, and still
    // clicks. In the second the first Move covers 60 pixels: item cannot drag, so list begins,
    // item gets its up without a click, and the first drag follows within the same Move. The
    // second Move adds the other drag.
    for (const Row& r : rows) {
        Down({100, 100});
        Move(r.moveTo);
        Move(r.moveTo + Vec2{0, 5});
        Up(r.moveTo + Vec2{0, 5});
        EXPECT_EQ(Take(), r.expected) << r.what;
    }
    // Released somewhere else without a drag: no click.
    GameObject* other = Box(canvasObject, "other", {600, 600, 100, 100});
    other->AddComponent<ClickOnly>();
    // The release at (50, 400) is over list, not over other, where the press began. list has no
    // click handler and took no press, so nothing is logged at all.
    Down({650, 650});
    Up({50, 400});
    EXPECT_EQ(Take(), Log{});
}

TEST_F(EventSystemTest, TheSwitchOffDropsEverything) {
    GameObject* button = Box(canvasObject, "button", {0, 0, 200, 200});
    button->AddComponent<Recorder>();

    Down({50, 50});
    events().SetEnabled(false);
    Up({50, 50});  // the press is cancelled, the release is not routed
    Tap({50, 50});
    // This press stays open: the finger is still down when input is switched on again.
    Down({50, 50});
    Move({50, 150});
    EXPECT_EQ(Take(), (Log{"button.down", "button.cancel"}));

    // A finger that went down while input was off is ignored until it lifts, even once input is on.
    events().SetEnabled(true);
    // The finger is over the button here, yet its press was never routed, so neither the move nor
    // the release is. The Tap below starts with a new press and works again.
    Move({60, 160});
    Up({60, 160});
    EXPECT_EQ(Take(), Log{});
    Tap({50, 50});
    EXPECT_EQ(Take(), (Log{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, ATargetDestroyedMidDragGetsNoFurtherEvents) {
    GameObject* piece = Box(canvasObject, "piece", {0, 0, 200, 200});
    piece->AddComponent<Recorder>();
    Down({50, 50});
    Move({50, 120});
    // piece handles both presses and drags, so beginning the drag sends it no up, unlike item in
    // the threshold test.
    EXPECT_EQ(Take(), (Log{"piece.down", "piece.begin", "piece.drag"}));
    piece->Destroy();
    Move({50, 150});
    Up({50, 150});
    // Runs a frame before the log is read, so an event delivered late would show up as well.
    Step();
    EXPECT_EQ(Take(), Log{});
    // Deactivated mid-gesture: the same.
    GameObject* other = Box(canvasObject, "other", {0, 0, 200, 200});
    other->AddComponent<Recorder>();
    Down({50, 50});
    // The press is dropped without an up, a click or a cancel, so a handler cannot count on
    // hearing how its press ended once its object is inactive.
    other->SetActive(false);
    Up({50, 50});
    EXPECT_EQ(Take(), (Log{"other.down"}));
}

TEST_F(EventSystemTest, EachFingerIsRoutedOnItsOwn) {
    GameObject* left = Box(canvasObject, "left", {0, 0, 200, 200});
    left->AddComponent<Recorder>();
    GameObject* right = Box(canvasObject, "right", {500, 0, 200, 200});
    right->AddComponent<Recorder>();
    // The second argument tells the fingers apart. Both presses are open at once: lifting finger 0
    // gives left its up and click, while right stays pressed until finger 1 lifts.
    Down({50, 50}, 0);
    Down({550, 50}, 1);
    Up({50, 50}, 0);
    Up({550, 50}, 1);
    EXPECT_EQ(Take(), (Log{"left.down", "right.down", "left.up", "left.click", "right.up", "right.click"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    GameObject* go = Box(canvasObject, "play", {0, 0, 200, 200});
    auto& button = go->AddComponent<Button>();
    int clicks = 0;
    button.onClick.Register("count", [&] { ++clicks; });
    struct Row {
        const char* what;
        bool interactable, groupInteractable;
        int clicks;
    };
    // Sits on the canvas object above the button, so it can lock the button from outside. A click
    // needs both flags; the last two rows switch them off one at a time.
    auto& group = canvasObject->AddComponent<CanvasGroup>();
    const Row rows[] = {{"interactable", true, true, 1}, {"switched off", false, true, 0}, {"group locked", true, false, 0}};
    for (const Row& r : rows) {
        clicks = 0;
        button.interactable = r.interactable;
        group.interactable = r.groupInteractable;
        Tap({50, 50});
        EXPECT_EQ(clicks, r.clicks) << r.what;
    }
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
