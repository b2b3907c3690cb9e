#include <gtest/gtest.h>

#include "../sources/SourceWorld.hpp"
#include "board/BoardWorld.hpp"
#include "board/ItemObject.hpp"
#include "board/boosters/Boosters.hpp"
#include "board/hints/BoosterApplyHighlighter.hpp"
#include "board/rules/BoardRules.hpp"
#include "board/sources/ISourceItem.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using boosters::TapPlusBooster;
using boosters::TimerSkipBooster;
using Json = nlohmann::ordered_json;

namespace {

// Tap-plus 142: 3 taps for the sources of category 51. Timer 141: 300 s. Source 57: a tapped source
// no booster lists.
const char* BOOSTER_CATALOGUE = R"({"categories": [
  {"categoryId": 142, "categoryName": "Tap Plus", "items": [
    {"Itemtype": 19, "numberOfTapToAdd": 3, "effectedSources": [51]},
    {"Itemtype": 19, "numberOfTapToAdd": 5, "effectedSources": [51], "isMaxItem": true}]},
  {"categoryId": 141, "categoryName": "Timer", "items": [
    {"Itemtype": 18, "boosterTime": 300}, {"Itemtype": 18, "boosterTime": 900, "isMaxItem": true}]},
  {"categoryId": 57, "categoryName": "Other Source", "items": [{"Itemtype": 12}]}
]})";
const ItemId TAP_PLUS{142, 1};
const ItemId TIMER{141, 1};

// A tapped source whose state the test sets.
class FakeSource : public TestItem<ItemType::SimpleSource>, public sources::ISourceItem {
public:
    board::ItemId ItemId() const override { return itemId(); }
    bool CanSpawn() const override { return canSpawn; }
    void ReduceCoolDown(int seconds) override {
        left -= seconds;
        cut += seconds;
    }
    int GetRemainingTime() const override { return left; }
    void AddTapCount(int count) override { taps += count; }
    bool canSpawn = true;
    int left = 0, cut = 0, taps = 0;
};

class BoosterBoard {
public:
    BoosterBoard() : world_(MakeOptions()) {}
    BoardWorld& operator*() { return world_; }
    BoardWorld* operator->() { return &world_; }

private:
    static BoardWorld::Options MakeOptions() {
        boosters::RegisterBoosterKinds();
        BoardWorld::Options options;
        options.rows = 2;
        options.columns = 3;
        for (ItemType type : {ItemType::TapPlusBooster, ItemType::TimerSkipBooster})
            options.templates[type] = *ItemFactory::FindTemplate(type);
        options.templates[ItemType::SimpleSource] = BuildItemObject<FakeSource>;
        options.catalogues = {BOOSTER_CATALOGUE};
        options.buildScene = [](engine::Scene& scene) {
            engine::GameObject* object = scene.CreateGameObject("BoosterApplyHighlighter");
            auto& highlighter = object->AddComponent<hints::BoosterApplyHighlighter>();
            engine::GameObject* dim = object->CreateChild("Dim");
            highlighter.spriteRenderer = &dim->AddComponent<engine::world2d::SpriteRenderer>();
            dim->SetActive(false);
        };
        return options;
    }
    BoardWorld world_;
};

struct BoosterRow {
    const char* name;
    ItemId booster;
    ItemId source;
    bool canSpawn;
    int left;
    // Whether the booster rule takes the drop (otherwise the other rules do).
    bool rulePasses;
    // What the source got: free taps or seconds cut.
    int taps, cut;
    // -1 when the booster is used up; otherwise it stays in its cell, a timer booster with these seconds.
    int boosterLeft;
};

class BoosterDrop : public ::testing::TestWithParam<BoosterRow> {};

}  // namespace

// A booster dropped on a source acts by the drop rule or is refused: a refused drop falls to the other
// rules, and one the booster cannot use sends it back untouched.
TEST_P(BoosterDrop, OnATappedSource) {
    const BoosterRow& row = GetParam();
    BoosterBoard board;
    board->SetStartLayout({});
    board->LoadBoard();
    BaseItem& booster = board->Place(row.booster, 0, 0);
    auto& source = dynamic_cast<FakeSource&>(board->Place(row.source, 1, 1));
    source.canSpawn = row.canSpawn;
    source.left = row.left;

    rules::BoosterRule rule;
    const bool passed = rule.IsRulePassed(board->At(1, 1), booster);
    EXPECT_EQ(passed, row.rulePasses);
    if (passed) rule.ApplyRule(board->At(1, 1), booster);

    EXPECT_EQ(source.taps, row.taps);
    EXPECT_EQ(source.cut, row.cut);
    const std::string saved = board->SavedCells()[0];
    if (row.boosterLeft < 0) {
        EXPECT_TRUE(board->At(0, 0).IsEmpty());
        EXPECT_EQ(saved, "");
        return;
    }
    ASSERT_EQ(board->At(0, 0).baseItem(), &booster);
    if (row.booster == TIMER) {
        EXPECT_EQ(Json::parse(saved)["remainingTime"], row.boosterLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterDrop,
    ::testing::Values(BoosterRow{"TapPlusOnAListedSource", TAP_PLUS, {51, 1}, true, 0, true, 3, 0, -1},
                      BoosterRow{"TapPlusOnAnotherTierOfIt", TAP_PLUS, {51, 2}, false, 200, true, 3, 0, -1},
                      BoosterRow{"TapPlusOnAnUnlistedSource", TAP_PLUS, {57, 1}, true, 0, false, 0, 0, 0},
                      BoosterRow{"TimerKeepsWhatIsLeft", TIMER, {51, 1}, false, 120, true, 0, 120, 180},
                      BoosterRow{"TimerUsedUp", TIMER, {51, 1}, false, 600, true, 0, 300, -1},
                      BoosterRow{"TimerExactlyUsedUp", TIMER, {57, 1}, false, 300, true, 0, 300, -1},
                      BoosterRow{"TimerOnAChargedSource", TIMER, {51, 1}, true, 0, false, 0, 0, 300},
                      // Cooling with nothing left to cut: the drop is taken and the booster goes back whole.
                      BoosterRow{"TimerOnNoTimeLeft", TIMER, {51, 1}, false, 0, true, 0, 0, 300}),
    support::CaseName{});

// Dragging a booster lifts the sources it fits and its equal booster above the dimming; the end of the
// drag puts every item back, skipping one that left the board meanwhile.
TEST(BoosterHighlight, LiftsWhatTheBoosterCanActOnWhileDragged) {
    BoosterBoard board;
    board->SetStartLayout({});
    board->LoadBoard();
    BaseItem& booster = board->Place(TAP_PLUS, 0, 0);
    BaseItem& twin = board->Place(TAP_PLUS, 0, 1);
    BaseItem& listed = board->Place({51, 2}, 0, 2);
    BaseItem& other = board->Place({57, 1}, 1, 0);
    BaseItem& plain = board->Place({16, 1}, 1, 1);
    BaseItem& leaving = board->Place({51, 1}, 1, 2);
    auto* highlighter = hints::BoosterApplyHighlighter::Instance();
    ASSERT_NE(highlighter, nullptr);

    booster.OnStartDrag(0);
    EXPECT_TRUE(highlighter->spriteRenderer.Get()->gameObject().activeSelf());
    for (BaseItem* item : {&twin, &listed, &leaving})
        EXPECT_TRUE(hints::BoosterApplyHighlighter::IsLifted(*item));
    for (BaseItem* item : {&booster, &other, &plain})
        EXPECT_FALSE(hints::BoosterApplyHighlighter::IsLifted(*item));

    leaving.SelfDestroy();
    board->world().StepFrames(1);
    booster.OnEndDrag(0);
    for (BaseItem* item : {&twin, &listed, &other, &plain})
        EXPECT_FALSE(hints::BoosterApplyHighlighter::IsLifted(*item));
    board->world().StepFrames(30);
    EXPECT_FALSE(highlighter->spriteRenderer.Get()->gameObject().activeSelf());
}

// The real tapped source: a 300 s timer booster ends a cooldown of 120 s and keeps 180 s, then takes
// another source's 600 s down to 420 s and is used up.
TEST(TimerBooster, CutsRealCooldownsAndKeepsTheRest) {
    sources::testing::SourceWorld w({.rows = 3, .columns = 3});
    boosters::RegisterBoosterKinds();
    auto& catalogue = *ItemDataSOHandler::Instance();
    catalogue.itemDataContainerSOs.insert(catalogue.itemDataContainerSOs.begin(),
                                          ItemDataSOHandler::ParseContainer(BOOSTER_CATALOGUE));
    ItemPool& pool = w.factory()._itemPools[ItemType::TimerSkipBooster];
    pool._itemPrefab = *ItemFactory::FindTemplate(ItemType::TimerSkipBooster);
    pool.InitializeItemPool(w.factory().transform());
    const platform::DateTime now = w.Now();
    auto cooling = [&](int secondsLeft) {
        return w.SourceRecord(
            sources::testing::CRATE,
            {{"canSpawn", false},
             {"stackIndex", 2},
             {"itemSpawnRemain", 0},
             {"cooldownStartTime", now.ToIsoString()},
             {"cooldownEndTime", (now + platform::TimeSpan(0, 0, secondsLeft)).ToIsoString()}});
    };
    w.SetStartLayout({cooling(120), "", cooling(600), "",
                      Record(141, 1, ItemType::TimerSkipBooster, {{"remainingTime", 300}})});
    w.LoadBoard();
    w.world().StepFrames(10);
    auto& booster = dynamic_cast<TimerSkipBooster&>(*w.At(1, 1).baseItem());
    rules::BoosterRule rule;

    ASSERT_TRUE(rule.IsRulePassed(w.At(0, 0), booster));
    rule.ApplyRule(w.At(0, 0), booster);
    EXPECT_TRUE(w.SourceAt(0, 0)->CanSpawn());
    EXPECT_EQ(booster.record()->remainingTime, 180);

    ASSERT_TRUE(rule.IsRulePassed(w.At(0, 2), booster));
    rule.ApplyRule(w.At(0, 2), booster);
    EXPECT_EQ(w.SourceAt(0, 2)->GetRemainingTime(), 420);
    EXPECT_TRUE(w.At(1, 1).IsEmpty());
    EXPECT_EQ(w.SavedCells()[4], "");
}
