// The top bar and the reward flights in the real game: gains are shown when their icons land, and the
// counters always end at the stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "economy/RewardKinds.hpp"
#include "economy/RewardResources.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/Transform.hpp"
#include "economy/ui/TopbarView.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "economy/EconomyGame.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"

using namespace dunmere;
using economy::ui::CurrencyAnimationRevamp;
using economy::ui::TopbarView;
using economy::ui::VFXViewRevamp;

namespace {

struct Game : support::EconomyGame {
    static int Shown(const engine::Ref<engine::ui::Text>& text) { return std::stoi(text->text()); }
    // Credits the amount, then flies it from the middle of the screen, as every giver does.
    void Earn(int currencyId, int amount) {
        frame::DataManager::Instance()->AddCurrency(currencyId, amount);
        economy::CurrencyRewardData(currencyId, amount).PlayAnimation(&vfx->transform(), true);
    }
    // Once every icon has landed and the rolls have ended, each counter shows its stored value.
    void ExpectCountersSettleAtTheStoredValues() {
        ASSERT_TRUE(StepUntilLanded());
        harness.Step(60);
        EXPECT_EQ(Shown(bar->coinCountText), frame::DataManager::Coin()->Value());
        EXPECT_EQ(Shown(bar->gemsText), frame::DataManager::Gems()->Value());
        EXPECT_EQ(Shown(bar->energyCountText), frame::DataManager::Energy()->Value());
    }
    bool StepUntilLanded(int maxFrames = 600) {
        return harness.StepUntil([&] {
            for (int id = 2; id <= 5; ++id)
                if (vfx->AnimationOf(id)->IsAnimationInProgress()) return false;
            return true;
        }, maxFrames);
    }
};

size_t InTheAir(VFXViewRevamp& vfx) {
    size_t n = 0;
    for (int id = 2; id <= 5; ++id) n += vfx.AnimationOf(id)->FlyersInFlight();
    return n;
}

TEST(TopbarFlights, CoinsShowWhenTheirIconsLandAndEndExactlyAtTheStoredValue) {
    Game game;
    const int before = frame::DataManager::Coin()->Value();
    game.Earn(4, 50);
    CurrencyAnimationRevamp& coins = *game.vfx->CoinAnimation();
    EXPECT_EQ(coins.FlyersInFlight(), 6u);
    game.harness.Step(10);  // the icons are still on their way
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), before);
    EXPECT_EQ(game.bar->pendingCoins, 0);

    ASSERT_TRUE(game.harness.StepUntil([&] { return game.bar->pendingCoins > 0; }));
    EXPECT_EQ(game.bar->pendingCoins, 50);  // the whole amount, reported by the first landing
    ASSERT_TRUE(game.StepUntilLanded());
    EXPECT_EQ(game.bar->pendingCoins, 0);
    EXPECT_EQ(game.bar->coins, before + 50);
    game.harness.Step(60);  // the roll started by the first landing has ended
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), before + 50);
}

// A spend while the gain is still flying must never leave the counter showing more than is stored.
TEST(TopbarFlights, ASpendLandingMidFlightEndsAtTheStoredValue) {
    struct Row {
        const char* name;
        int currencyId;
        std::function<engine::Ref<engine::ui::Text>&(TopbarView&)> text;
    };
    const Row rows[] = {
        {"coins", 4, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.coinCountText; }},
        {"gems", 5, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.gemsText; }},
        {"energy", 3, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.energyCountText; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game game;
        economy::Currency* currency = frame::DataManager::Instance()->CurrencyById(row.currencyId);
        game.Earn(row.currencyId, 30);
        // Mid-flight: after the first landing for one spend, before it for another.
        game.harness.StepUntil([&] { return game.bar->pendingCoins + game.bar->pendingGems + game.bar->pendingEnergy > 0; });
        bool spent = false;
        frame::DataManager::Instance()->Subtract(row.currencyId, 7, [&] { spent = true; });
        EXPECT_TRUE(spent);
        game.harness.Step(2);
        frame::DataManager::Instance()->Subtract(row.currencyId, 5);
        ASSERT_TRUE(game.StepUntilLanded());
        game.harness.Step(60);
        EXPECT_EQ(Game::Shown(row.text(*game.bar)), currency->Value());
    }
}

// Switching the effects view off mid-way must not lose a gain: every icon lands at once and the counter
// shows the stored value.
TEST(TopbarFlights, FlightsSettleWhenTheirViewGoesAway) {
    Game game;
    game.Earn(4, 40);
    game.Earn(5, 9);
    game.harness.Step(3);
    game.vfx->gameObject().SetActive(false);
    for (int id = 2; id <= 5; ++id) EXPECT_FALSE(game.vfx->AnimationOf(id)->IsAnimationInProgress()) << id;
    EXPECT_EQ(game.bar->pendingCoins, 0);
    EXPECT_EQ(game.bar->pendingGems, 0);
    game.harness.Step(60);
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
    EXPECT_EQ(Game::Shown(game.bar->gemsText), frame::DataManager::Gems()->Value());

    // Played while the view is off, a gain is shown at once.
    game.Earn(4, 12);
    EXPECT_EQ(game.bar->coins, frame::DataManager::Coin()->Value());
    game.vfx->gameObject().SetActive(true);
}

// A level's gains are paid when the level is stored and fly when its popup is claimed; meanwhile the bar
// may already show them (shown again on the walk to the town, or set by a spend). The claim's landings
// then add only what the counters do not show: no counter ever shows more than is stored.
TEST(TopbarFlights, AGainTheBarAlreadyShowsIsNotCountedAgainByItsFlight) {
    struct Row {
        const char* name;
        std::function<void(Game&)> meanwhile;
    };
    const Row rows[] = {
        {"the bar shown again in the town", [](Game& g) { EXPECT_TRUE(g.harness.WalkToTown()); }},
        {"a spend on the board", [](Game& g) {
             frame::DataManager::Instance()->Subtract(4, 5);
             frame::DataManager::Instance()->Subtract(5, 1);
             frame::DataManager::Instance()->Subtract(3, 1);
             g.harness.Step(60);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game game;
        frame::DataManager::XP()->Add(frame::DataManager::XP()->TergetXp());
        row.meanwhile(game);
        auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::LevelUpView>();
        game.bar->CheckLevelUp();
        ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide; }));
        struct Counter {
            const char* name;
            economy::Currency* currency;
            engine::Ref<engine::ui::Text>& text;
            int most = 0;
        };
        Counter counters[] = {{"coins", frame::DataManager::Coin(), game.bar->coinCountText},
                              {"gems", frame::DataManager::Gems(), game.bar->gemsText},
                              {"energy", frame::DataManager::Energy(), game.bar->energyCountText}};
        game.harness.Tap(popup->wellDoneButton->gameObject());
        ASSERT_TRUE(game.harness.StepUntil([&] {
            for (auto& c : counters) c.most = std::max(c.most, Game::Shown(c.text));
            return !popup->IsActive() && InTheAir(*game.vfx) == 0;
        }));
        game.harness.Step(60);
        for (auto& c : counters) {
            SCOPED_TRACE(c.name);
            EXPECT_LE(c.most, c.currency->Value());
            EXPECT_EQ(Game::Shown(c.text), c.currency->Value());
        }
    }
}

TEST(TopbarFlights, OverlappingFlightsReportEachStartAndOneEnd) {
    Game game;
    int starts = 0, ends = 0;
    CurrencyAnimationRevamp& coins = *game.vfx->CoinAnimation();
    coins.RegisterAnimationEvents([&](int) { ++starts; }, [&] { ++ends; });
    economy::CurrencyRewardData(4, 25).PlayAnimation(&game.vfx->transform(), true);
    game.harness.Step(2);
    economy::CurrencyRewardData(4, 0).PlayAnimation(&game.vfx->transform(), true);  // one icon
    EXPECT_EQ(coins.FlyersInFlight(), 7u);
    ASSERT_TRUE(game.StepUntilLanded());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
}

// The town opens the level-up popup after a level was reached: it shows the level reached and its
// rewards (already paid), reports their collection to the publisher, and its button flies them once
// however often it is pressed.
TEST(EconomyPopups, LevelUpShowsTheLevelReachedAndFliesItsRewardsOnce) {
    Game game;
    struct Sink {
        std::shared_ptr<platform::analytics::MemoryEventSink> lines = std::make_shared<platform::analytics::MemoryEventSink>();
        Sink() { platform::analytics::SetSink(lines); }
        ~Sink() { platform::analytics::SetSink(nullptr); }
    } sink;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::LevelUpView>();
    const int coinsBefore = frame::DataManager::Coin()->Value();
    frame::DataManager::XP()->Add(frame::DataManager::XP()->TergetXp());
    const int level = frame::DataManager::Level()->Value();
    EXPECT_GT(frame::DataManager::Coin()->Value(), coinsBefore);  // paid when the level was stored
    EXPECT_TRUE(game.bar->isLevelUp);
    game.bar->CheckLevelUp();
    EXPECT_FALSE(game.bar->isLevelUp);
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive() && popup->canHide; }));
    EXPECT_EQ(popup->levelText->text(), std::to_string(level + 1));
    EXPECT_EQ(popup->levelAchievedText->text(), "LEVEL " + std::to_string(level + 1));
    EXPECT_FALSE(popup->xpLevelReward.rewards.empty());
    const auto& published = sink.lines->Lines(services::PUBLISHER_EVENTS);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]["event"], "collect");
    EXPECT_EQ(published[0]["parameters"]["ui_name"], "levelup_view");
    const auto& played = game.harness.audio().played;
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& p) { return p.eventName == "event:/SFX/LevelUp"; }));
    popup->OnWellDoneClick();
    const size_t flying = InTheAir(*game.vfx);
    EXPECT_GT(flying, 0u);
    popup->OnWellDoneClick();
    EXPECT_EQ(InTheAir(*game.vfx), flying);
    ASSERT_TRUE(game.StepUntilLanded());
    game.harness.Step(60);
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
}

// Two chests opened together: the second chest's popup opens when the first has hidden.
TEST(EconomyPopups, OpenedChestsAreShownOneAfterAnother) {
    Game game;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    auto* chests = economy::chests::ChestManager::Instance();
    ASSERT_TRUE(chests);
    economy::CurrencyChestRewardData(2, {110, 1}).GiveReward();
    ASSERT_EQ(chests->pendingChestsClaim.size(), 2u);
    chests->PlayChestClaimAnimation();
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive() && popup->claimButton->interactable; }));
        EXPECT_EQ(chests->pendingChestsClaim.size(), size_t(1 - shown));
        popup->OnClaimClick();
        ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive() || chests->pendingChestsClaim.empty(); }));
    }
    ASSERT_TRUE(game.StepUntilLanded());
    game.harness.Step(60);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
    EXPECT_EQ(Game::Shown(game.bar->gemsText), frame::DataManager::Gems()->Value());
}

size_t ChestSounds(Game& game) {
    const auto& played = game.harness.audio().played;
    return size_t(std::count_if(played.begin(), played.end(), [](const auto& p) { return p.eventName == "event:/SFX/ChestOpen"; }));
}

// A chest asked for while the claim popup shows (or waits to show) another waits its turn: each chest is
// shown once, in order, bursts open with its sound, and is claimed with the popup's button.
TEST(EconomyPopups, AChestAskedForWhileAnotherShowsWaitsItsTurn) {
    for (const bool behindAnotherView : {false, true}) {
        SCOPED_TRACE(behindAnotherView ? "the popup waits for another view" : "the popup is open");
        Game game;
        auto* registry = frame::ui::MainUIManager::Instance();
        auto* popup = registry->GetView<economy::ui::ChestRewardClaimView>();
        auto* other = registry->GetView<economy::ui::PlayerLevelView>();
        auto* chests = economy::chests::ChestManager::Instance();
        const size_t soundsBefore = ChestSounds(game);
        if (behindAnotherView) {
            registry->ShowView<economy::ui::PlayerLevelView>();
            ASSERT_TRUE(game.harness.StepUntil([&] { return other->canHide; }));
        }
        economy::CurrencyChestRewardData(1, {110, 1}).GiveReward();
        const economy::RewardList first = chests->pendingChestsClaim.back().rewards;
        chests->PlayChestClaimAnimation();
        if (!behindAnotherView) ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide; }));
        economy::CurrencyChestRewardData(1, {110, 2}).GiveReward();
        const economy::RewardList second = chests->pendingChestsClaim.back().rewards;
        chests->PlayChestClaimAnimation();  // another giver, done with its own feedback
        game.harness.Step(30);
        if (behindAnotherView) {
            EXPECT_FALSE(popup->IsActive());
            other->Hide();
        }
        const economy::RewardList* expected[] = {&first, &second};
        for (size_t shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(shown);
            ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide && popup->claimButton->interactable; }));
            EXPECT_EQ(popup->rewards, *expected[shown]);
            EXPECT_EQ(ChestSounds(game) - soundsBefore, shown + 1);
            game.harness.Step(30);  // nothing else asks for it meanwhile
            EXPECT_EQ(popup->rewards, *expected[shown]);
            game.harness.Tap(popup->claimButton->gameObject());
            ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive() || popup->rewards != *expected[shown]; }));
        }
        ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive(); }));
        EXPECT_TRUE(chests->pendingChestsClaim.empty());
        EXPECT_EQ(ChestSounds(game) - soundsBefore, 2u);
        game.ExpectCountersSettleAtTheStoredValues();
    }
}

// The level-up popup has a widget for every reward of the largest set, all inside its panel.
TEST(EconomyPopups, TheLevelUpPopupShowsEveryRewardOfItsLevel) {
    Game game;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::LevelUpView>();
    int largest = 0;
    size_t most = 0;
    for (const auto& [level, set] : economy::RewardResources::LevelUpRewards().levelUpRewards)
        if (set.rewards.size() > most) {
            most = set.rewards.size();
            largest = level;
        }
    ASSERT_GE(most, 5u);
    popup->Show(largest);
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide; }));
    game.harness.Step(60);  // the row's pop has settled
    engine::ui::LayoutRebuilder::RebuildPending();
    const auto& rewards = popup->xpLevelReward.rewards;
    const auto panel = engine::ui::RectTransform::Of(*popup->rewardViews.views[0]->gameObject().parent()->parent())->GetWorldCorners();
    size_t shown = 0;
    for (size_t i = 0; i < popup->rewardViews.views.size(); ++i) {
        const auto& view = popup->rewardViews.views[i];
        if (!view->gameObject().activeSelf()) continue;
        ++shown;
        ASSERT_LT(i, rewards.size());
        EXPECT_EQ(view->_rewardText->text(), std::to_string(rewards[i]->Quantity()));
        const auto corners = engine::ui::RectTransform::Of(view->gameObject())->GetWorldCorners();
        EXPECT_GE(corners[0].x, panel[0].x);
        EXPECT_LE(corners[2].x, panel[2].x);
    }
    EXPECT_EQ(shown, rewards.size());
    game.harness.Tap(popup->wellDoneButton->gameObject());
    ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive(); }));
}

// The designers' chests are handed out by the game: reaching the first level that gives one shows the
// chest among the level's rewards, and when its popup is done the chest bursts open in its claim popup.
TEST(EconomyPopups, ALevelsChestOpensAfterItsLevelUpPopup) {
    const auto& table = economy::RewardResources::LevelUpRewards().levelUpRewards;
    int chestLevel = -1;
    for (const auto& [level, set] : table)
        for (const auto& reward : set.rewards)
            if (reward->RewardType() == economy::RewardType::CurrencyChest && chestLevel < 0) chestLevel = level;
    ASSERT_GT(chestLevel, 0);
    // Every chest the designers made is given somewhere.
    for (const auto& category : economy::chests::ChestCatalogue::Game().categoryChestDatas)
        for (const auto& chest : category.baseChestRewardDatas) {
            bool given = false;
            for (const auto& [level, set] : table)
                for (const auto& reward : set.rewards)
                    if (const auto* c = dynamic_cast<const economy::CurrencyChestRewardData*>(reward.get()))
                        given = given || c->chestId == chest->chestId;
            EXPECT_TRUE(given) << chest->analyticsChestName;
        }

    Game game;
    while (frame::DataManager::Level()->Value() < chestLevel) frame::DataManager::XP()->Add(frame::DataManager::XP()->TergetXp());
    ASSERT_EQ(frame::DataManager::Level()->Value(), chestLevel);
    ASSERT_TRUE(game.harness.WalkToTown());
    // The level reached unlocks a timed offer, whose popup opens by itself on the way.
    support::CloseOfferPopups();
    game.harness.Step(30);
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* levelUp = registry->GetView<economy::ui::LevelUpView>();
    auto* claim = registry->GetView<economy::ui::ChestRewardClaimView>();
    game.bar->CheckLevelUp();
    ASSERT_TRUE(game.harness.StepUntil([&] { return levelUp->canHide; }));
    std::string chestSprite;
    for (size_t i = 0; i < levelUp->xpLevelReward.rewards.size(); ++i)
        if (levelUp->xpLevelReward.rewards[i]->RewardType() == economy::RewardType::CurrencyChest) {
            chestSprite = levelUp->xpLevelReward.rewards[i]->Sprite();
            EXPECT_TRUE(levelUp->rewardViews.views[i]->gameObject().activeSelf());
            EXPECT_EQ(levelUp->rewardViews.views[i]->_rewardImage->sprite(), chestSprite);
        }
    ASSERT_FALSE(chestSprite.empty());
    EXPECT_FALSE(claim->IsActive());
    game.harness.Tap(levelUp->wellDoneButton->gameObject());
    ASSERT_TRUE(game.harness.StepUntil([&] { return claim->canHide && claim->claimButton->interactable; }));
    EXPECT_FALSE(levelUp->IsActive());
    EXPECT_EQ(claim->chestSprite->sprite(), chestSprite);
    EXPECT_FALSE(claim->rewards.empty());
    EXPECT_EQ(ChestSounds(game), 1u);
    game.harness.Tap(claim->claimButton->gameObject());
    ASSERT_TRUE(game.harness.StepUntil([&] { return !claim->IsActive(); }));
    game.ExpectCountersSettleAtTheStoredValues();
}

// The collection screen is one that a chest's popup opens over instead of waiting for it to close.
TEST(EconomyPopups, AChestOpenedOverTheCollectionShowsItsPopupAtOnce) {
    Game game;
    auto* collection = town::discovery::ui::DiscoveryView::Instance();
    ASSERT_NE(collection, nullptr);
    collection->Show();
    ASSERT_TRUE(game.harness.StepUntil([&] { return collection->IsActive() && collection->canHide; }));
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    economy::CurrencyChestRewardData(1, {110, 1}).GiveReward();
    economy::chests::ChestManager::Instance()->PlayChestClaimAnimation();
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive(); }, 60));
    EXPECT_TRUE(collection->IsActive());
}

// However many rewards a chest gave, the popup shows them side by side around its middle.
TEST(EconomyPopups, TheChestPopupCentresTheRewardsItShows) {
    Game game;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    auto centreX = [](engine::GameObject& g) {
        const auto corners = engine::ui::RectTransform::Of(g)->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    for (int count : {1, 2, 3, 4}) {
        SCOPED_TRACE(count);
        economy::chests::PendingChest chest;
        for (int i = 0; i < count; ++i) chest.rewards.push_back(std::make_shared<economy::CurrencyRewardData>(1, 10 + i));
        popup->Show(chest, {});
        ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide; }, 120));
        engine::ui::LayoutRebuilder::RebuildPending();  // as the canvas does before it draws
        float sum = 0, left = 1e9f, right = -1e9f;
        int shown = 0;
        for (const auto& view : popup->rewardViews.views) {
            if (!view->gameObject().activeSelf()) continue;
            const float x = centreX(view->gameObject());
            sum += x;
            left = std::min(left, x);
            right = std::max(right, x);
            ++shown;
        }
        ASSERT_EQ(shown, count);
        const float middle = centreX(*popup->rewardViews.views[0]->gameObject().parent());
        EXPECT_NEAR(sum / float(count), middle, 0.01f);
        if (count > 1) {
            EXPECT_GT(right - left, 0.f);  // side by side, not on top of each other
        }
        popup->OnClaimClick();
        ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive(); }, 120));
    }
}

// The level on the bar is a button: tapped, it opens the level popup with the XP progress and what the
// next level will pay.
TEST(EconomyPopups, TappingTheLevelOpensThePlayerLevelPopup) {
    Game game;
    frame::DataManager::XP()->Add(3);
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::PlayerLevelView>();
    engine::GameObject* open = nullptr;
    for (auto* t : game.bar->gameObject().GetComponentsInChildren<engine::ui::Button>())
        if (t->gameObject().name() == "Open") open = &t->gameObject();
    ASSERT_TRUE(open);
    game.harness.Tap(*open);
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive(); }, 60));
    const auto* xp = frame::DataManager::XP();
    EXPECT_EQ(popup->levelText->text(), std::to_string(frame::DataManager::Level()->DisplayValue()));
    EXPECT_EQ(popup->xpStatsText->text(), std::to_string(xp->Value()) + "/" + std::to_string(xp->TergetXp()));
    EXPECT_FALSE(popup->unlockRewards.rewards.empty());
}

// Coins paid in the town leave the coin counter for what they pay for, one icon per coin up to six, and
// each arrival pulses the target; no other currency flies that way.
TEST(TopbarFlights, PaidCoinsFlyFromTheCounterToTheirTarget) {
    Game game;
    auto& flight = *game.vfx->coinReverseAnimation.Get();
    engine::GameObject* target = engine::ui::CreateUIObject(&game.vfx->gameObject(), "Target");
    int pulses = 0;
    float lastScale = 1;
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(5, 3), target->transform(), true, true);
    EXPECT_EQ(flight.FlyersInFlight(), 0u);
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(4, 3), target->transform(), true, false);
    EXPECT_EQ(flight.FlyersInFlight(), 3u);
    ASSERT_TRUE(game.harness.StepUntil([&] {
        const float scale = target->transform().localScale.x;
        if (scale > 1.01f && lastScale <= 1.01f) ++pulses;
        lastScale = scale;
        return !flight.IsAnimationInProgress();
    }));
    game.harness.Step(30);
    EXPECT_GE(pulses, 1);
    EXPECT_FLOAT_EQ(target->transform().localScale.x, 1);
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(4, 40), target->transform(), true, false);
    EXPECT_EQ(flight.FlyersInFlight(), 6u);
}

}  // namespace
