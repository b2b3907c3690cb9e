/*
 * Checks widgets that place or show themselves from outside values: the screen's safe area, a fill
 * fraction, a scroll position or the player's level. The layout tests share a fixture that fixes
 * the screen size, build small canvases by hand, set the widget's references and then call it
 * directly. The unlock test instead boots the game to the board, because its buttons read the
 * level from the live player data.
 */
#include <gtest/gtest.h>

#include "economy/AdManager.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/CameraViewPort.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/SafeAreaBG.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "frame/ui/UnlockAtButton.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using engine::ui::RectTransform;

namespace {

class LayoutWidgets : public ::testing::Test {
protected:
    // Runs after the harness member has been built, so these values replace whatever screen the
    // harness started with. The notch is what remains of the height: 1920 - 60 - 1780 = 80.
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::safeArea = {0, 60, 1080, 1780};  // 60 px at the bottom, 80 px notch at the top
    }
    // The screen size is static and outlives the fixture, so it is set to 540 by 960 for whatever
    // runs next.
    void TearDown() override { engine::Screen::SetSize(540, 960); }
    engine::GameObject* Canvas() {
        auto* root = engine::ui::CreateUIObject(game.world().PersistentScene(), "Canvas");
        root->AddComponent<engine::ui::Canvas>();
        return root;
    }
    support::GameHarness game{support::GameHarness::Options{{}, false}};
};

TEST_F(LayoutWidgets, SafeAreaFitsTheBoardCameraAndTheBackdropStripsWithBannersOff) {
    auto* g = game.world().PersistentScene().CreateGameObject("Camera");
    auto& camera = g->AddComponent<engine::Camera>();
    auto& fit = g->AddComponent<frame::ui::CameraViewPort>();
    fit.myCamera = &camera;
    // The numbers below hold only without a banner, so this condition is asserted before the
    // layout is applied.
    ASSERT_EQ(economy::AdManager::BannerAdHeight(), 0.f);
    fit.ApplySafeArea();
    // The viewport is a fraction of the screen measured from the bottom: 60 / 1920 = 0.03125, with
    // a height of 1780 / 1920, about 0.927.
    EXPECT_FLOAT_EQ(camera.viewport.y, 60.f / 1920);
    EXPECT_FLOAT_EQ(camera.viewport.height, 1780.f / 1920);
    EXPECT_FLOAT_EQ(camera.viewport.width, 1.f);

    auto* root = Canvas();
    auto* top = engine::ui::CreateUIObject(root, "Top");
    auto* bottom = engine::ui::CreateUIObject(root, "Bottom");
    auto& strips = root->AddComponent<frame::ui::SafeAreaBG>();
    strips.topBannerBG = RectTransform::Of(*top);
    strips.bottomBannerBG = RectTransform::Of(*bottom);
    strips.ApplySafeArea();
    EXPECT_FLOAT_EQ(RectTransform::Of(*bottom)->size().y, 60);
    EXPECT_FLOAT_EQ(RectTransform::Of(*top)->size().y, 80);
    EXPECT_FLOAT_EQ(RectTransform::Of(*top)->size().x, 100);  // widths stay
}

TEST_F(LayoutWidgets, FillBarClampsAndResizesAlongItsAxis) {
    auto* bar = engine::ui::CreateUIObject(Canvas(), "Bar");
    auto& fill = bar->AddComponent<frame::ui::RectFillBar>();
    fill.rectTransform = RectTransform::Of(*bar);
    fill.width = 400;
    fill.height = 50;
    struct Row {
        float in, stored;
    };
    // The fraction is limited to 0..1 before it is stored and used: 0.25 gives a width of 100, 1.5
    // gives the full 400 and -1 gives 0.
    for (Row row : {Row{0.25f, 0.25f}, Row{1.5f, 1}, Row{-1, 0}}) {
        fill.Fill(row.in);
        EXPECT_FLOAT_EQ(fill.FillAmount, row.stored);
        EXPECT_FLOAT_EQ(RectTransform::Of(*bar)->size().x, 400 * row.stored);
    }
    // The axis is read on each fill, so the same bar now takes its length from the height: 0.5 *
    // 50 = 25.
    fill.axis = engine::ui::Axis::Vertical;
    fill.Fill(0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*bar)->size().y, 25);
}

TEST_F(LayoutWidgets, CentringPositionReachesBothEndsOfTheList) {
    auto* root = Canvas();
    auto* view = engine::ui::CreateUIObject(root, "Viewport");
    RectTransform::Of(*view)->SetSizeDelta({400, 400});
    auto* content = engine::ui::CreateUIObject(view, "Content");
    auto& list = *RectTransform::Of(*content);
    // Anchors and pivot in the top-left corner make the positions below plain distances from that
    // corner.
    list.SetAnchors({0, 1}, {0, 1});
    list.SetPivot({0, 1});
    list.SetSizeDelta({2000, 2000});
    list.SetAnchoredPosition({0, 0});
    auto& scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll.content = &list;
    auto& ensure = view->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*view);
    ensure._content = &list;

    auto item = [&](engine::Vec2 at) -> RectTransform& {
        auto* g = engine::ui::CreateUIObject(content, "Item");
        auto& rt = *RectTransform::Of(*g);
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta({100, 100});
        rt.SetAnchoredPosition(at);
        return rt;
    };
    // Centring an item at the very start would need a view that begins before the list, so the
    // result stops at 0. Vertically, 1 is the top.
    EXPECT_FLOAT_EQ(ensure.CenteringPosition(item({0, 0})).x, 0);
    EXPECT_FLOAT_EQ(ensure.CenteringPosition(item({0, 0})).y, 1);
    // The item's middle is at 1900, so a centred view would begin at 1700, but a list of 2000 in a
    // view of 400 can travel only 1600. The result stops at 1.
    EXPECT_FLOAT_EQ(ensure.CenteringPosition(item({1850, 0})).x, 1);

    int ended = 0;
    // The callback must wait for the end of the movement and run once: not yet after 5 frames,
    // exactly once after 25. The last item made sits at 1850, hence the end position of 1.
    ensure.ScrollToLast(0.25f, [&] { ++ended; });
    game.Step(5);
    EXPECT_EQ(ended, 0);
    game.Step(20);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(scroll.normalizedPosition().x, 1, 1e-4);
}

TEST(UnlockAtLevel, LockedButtonAppearsWhenTheLevelReachesIt) {
    support::GameHarness booted;
    ASSERT_TRUE(booted.BootToBoard());
    auto* level = frame::DataManager::Level();
    ASSERT_NE(level, nullptr);
    level->SetValue(3);  // displayed level 4
    auto* parent = booted.world().PersistentScene().CreateGameObject("Buttons");
    auto* g = parent->CreateChild("Shop");
    // Kept inactive until the threshold is set, so that the component does not start with its
    // default level.
    g->SetActive(false);
    auto& unlock = g->AddComponent<frame::ui::UnlockAtButton>();
    unlock.unlockAtLevel = 5;
    auto* s = parent->CreateChild("Storage");
    s->SetActive(false);
    s->AddComponent<frame::ui::StorageUnlockAt>().unlockAtLevel = 5;
    g->SetActive(true);
    s->SetActive(true);
    // Switching the objects on makes both components compare levels, and both switch their own
    // object off again.
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(unlock.IsLocked(3));
    // The stored level counts from 0, so 4 is displayed level 5 and meets the threshold. The first
    // button follows changes of the level even while it is hidden.
    level->SetValue(4);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(s->activeSelf());  // decided once, when it was made
}

}  // namespace
