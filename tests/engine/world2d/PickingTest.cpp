/*
 * Places colliders in the fixture's small world and checks which of them point overlaps and screen
 * rays find, and in what order. An object's layer decides whether a mask lets it through, while
 * sorting layer, order, depth and hierarchy decide its place among the hits. Overlaps list the
 * topmost collider first, so the checks compare ordered lists of names.
 */
#include <gtest/gtest.h>

#include "World2DFixture.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/LayerMask.hpp"
#include "engine/world2d/Physics2D.hpp"
#include "engine/world2d/SortingLayers.hpp"

namespace dunmere::engine::world2d::testing {
namespace {

class PickingTest : public World2DTest {
protected:
    PickingTest() {
        // These names must exist before a test body runs: Cell and Item look layers up by name,
        // and an unknown name gives -1.
        SortingLayers::SetOrder({"Background", "Default", "Board", "Items", "Effects"});
        LayerMask::SetLayerName(8, "Board");
        LayerMask::SetLayerName(9, "Items");
    }

    // A board cell: a box collider without a renderer.
    BoxCollider2D& Cell(const std::string& name, Vec3 at, float z = 0) {
        // The z inside `at` is ignored; depth comes only from the separate argument.
        GameObject* g = Object(name, {at.x, at.y, z});
        g->layer = LayerMask::NameToLayer("Board");
        return g->AddComponent<BoxCollider2D>();
    }
    // An item: a sprite on the Items layer with a circle collider.
    CircleCollider2D& Item(const std::string& name, Vec3 at, int order = 0) {
        auto& s = Sprite(name, at);
        // The sorting layer ranks the item among hits, while the object layer set below is what a
        // mask filters on. They are separate settings that share a name.
        s.SetSortingLayerName("Items");
        s.sortingOrder = order;
        s.gameObject().layer = LayerMask::NameToLayer("Items");
        return s.gameObject().AddComponent<CircleCollider2D>();
    }

    // Declaring Names here hides the fixture's overload for draw commands, so these tests find
    // only the two collider forms.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits) out.push_back(c->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
};

TEST_F(PickingTest, LayerMasksFilterAndTheTopMostComesFirst) {
    EXPECT_EQ(LayerMask::GetMask({"Board", "Items"}), (1u << 8) | (1u << 9));
    // An unknown name adds no bit to the mask, although looking it up alone gives -1.
    EXPECT_EQ(LayerMask::GetMask({"Board", "No such layer"}), 1u << 8);
    EXPECT_EQ(LayerMask::NameToLayer("No such layer"), -1);

    Cell("cell", {0, 0});
    Item("apple", {0, 0}, 0);
    Item("pear", {0.2f, 0}, 4);  // drawn over the apple
    Cell("near cell", {0, 0}, -1);  // no renderer: nearer z wins among equals

    struct Row {
        const char* label;
        uint32_t mask;
        std::vector<std::string> hits;
    };
    const Row rows[] = {
        {"items only", LayerMask::GetMask({"Items"}), {"pear", "apple"}},
        {"board only", LayerMask::GetMask({"Board"}), {"near cell", "cell"}},
        {"both", LayerMask::GetMask({"Board", "Items"}), {"pear", "apple", "near cell", "cell"}},
        {"neither", LayerMask::GetMask({"Default"}), {}},
    };
    for (const Row& r : rows) {
        // The point is about 0.14 from both circle centres, so pear leads apple through its order
        // 4 against 0, not by distance.
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, r.mask)), r.hits) << r.label;
        Collider2D* top = Physics2D::OverlapPoint({0.1f, 0.1f}, r.mask);
        EXPECT_EQ(top ? top->name() : "", r.hits.empty() ? "" : r.hits.front()) << r.label;
    }
}

TEST_F(PickingTest, ScreenRayThroughTheCamera) {
    Cell("cell", {1, 2});
    // Shares x and y with the first cell but lies 10 units behind the camera at z -10, so a ray
    // cast both ways would find it.
    Cell("behind the camera", {1, 2}, -20);
    const Vec2 screen{270 + 96, 480 + 2 * 96};  // world (1, 2), bottom-left pixels
    const uint32_t board = LayerMask::GetMask({"Board"});

    RaycastHit2D hit = Physics2D::RaycastFromScreen(*camera, screen, board, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "cell");
    // The camera is at z -10 and the cell at z 0, hence 10; a length of 5 ends at z -5.
    EXPECT_FLOAT_EQ(hit.distance, 10);
    EXPECT_NEAR(hit.point.x, 1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 2, 1e-4f);

    EXPECT_FALSE(Physics2D::RaycastFromScreen(*camera, screen, board, 5)) << "too short to reach z 0";
    EXPECT_FALSE(Physics2D::RaycastFromScreen(*camera, {270, 480}, board, 100)) << "nothing there";
    camera->cullingMask = ~board;
    EXPECT_FALSE(Physics2D::RaycastFromScreen(*camera, screen, board, 100)) << "the camera does not see the board";
    // Restored so that the last check can fail only through the viewport, whose left half ends at
    // x 270.
    camera->cullingMask = LayerMask::Everything;
    camera->viewport = {0, 0, 0.5f, 1};
    EXPECT_FALSE(Physics2D::RaycastFromScreen(*camera, {400, 700}, board, 100)) << "outside the viewport";
}

TEST_F(PickingTest, InactiveDisabledAndDestroyedObjectsAreNeverHit) {
    Cell("cell", {0, 0});
    // Orders 9, 8 and 7 would put these three ahead of "live" with 1, so one wrongly counted would
    // show at the front.
    auto& inactive = Item("inactive", {0, 0}, 9);
    auto& disabled = Item("disabled", {0, 0}, 8);
    auto& destroyed = Item("destroyed", {0, 0}, 7);
    Item("live", {0, 0}, 1);
    GameObject* parent = Object("hidden parent");
    auto& child = Object("child of hidden", {}, parent)->AddComponent<BoxCollider2D>();
    child.gameObject().layer = LayerMask::NameToLayer("Board");

    inactive.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    destroyed.gameObject().Destroy();  // this frame: it still exists but counts as none
    parent->SetActive(false);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"live", "cell"}));
    // After the frame the answer must be the same as while the destroyed object still existed.
    world.StepFrames(1);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"live", "cell"}));
    parent->SetActive(true);  // later in the hierarchy than the cell, so above it
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"live", "child of hidden", "cell"}));
}

TEST_F(PickingTest, ShapesFollowTheirTransform) {
    auto& box = Cell("box", {0, 0});
    box.size = {2, 0.5f};
    auto& circle = Item("circle", {5, 0});
    circle.radius = 0.5f;
    struct Row {
        const char* label;
        float boxRotation;
        Vec3 circleScale;
        Vec2 point;
        bool hit;
    };
    // The box reaches 1 along x and 0.25 along y, and a quarter turn swaps these. The circle ends
    // at 5 + 0.5 = 5.5, or at 6 with x scaled by 2, so 5.9 changes from a miss to a hit.
    const Row rows[] = {
        {"box along x", 0, {1, 1, 1}, {0.9f, 0}, true},
        {"box along x, above", 0, {1, 1, 1}, {0, 0.9f}, false},
        {"box turned", 90, {1, 1, 1}, {0, 0.9f}, true},
        {"box turned, beside", 90, {1, 1, 1}, {0.9f, 0}, false},
        {"circle edge", 0, {1, 1, 1}, {5.45f, 0}, true},
        {"circle beyond", 0, {1, 1, 1}, {5.9f, 0}, false},
        {"circle scaled", 0, {2, 1, 1}, {5.9f, 0}, true},
    };
    for (const Row& r : rows) {
        // No frame runs between this change and the query, so the shape must follow its transform
        // at query time.
        box.transform().localRotation = r.boxRotation;
        circle.transform().localScale = r.circleScale;
        EXPECT_EQ(Physics2D::OverlapPoint(r.point) != nullptr, r.hit) << r.label;
    }
}

}  // namespace
}  // namespace dunmere::engine::world2d::testing
