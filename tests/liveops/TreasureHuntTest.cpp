// The treasure hunt as the player meets it: the button on the town screen on a hunt day, the chain bought
// card by card through the real purchase buttons (free, advertisement, gems, the store's confirmation
// sheet), the end popup, and the day's set across launches and midnight.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/AdManager.hpp"
#include "economy/BasePurchaseButton.hpp"
#include "economy/IAPManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "liveops/ui/TreasureHuntButton.hpp"
#include "liveops/ui/TreasureHuntCardView.hpp"
#include "liveops/ui/TreasureHuntEndView.hpp"
#include "liveops/ui/TreasureHuntView.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/ads/AdSettings.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/analytics/EventSink.hpp"
#include "platform/store/PendingPurchases.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"
#include "support/TempDir.hpp"
#include "town/AreaManager.hpp"

using namespace dunmere;
using liveops::TreasureHuntManager;
using liveops::TreasureHuntPurchaseType;
using platform::DateTime;

namespace {

// Saturday, a hunt day of the game's configuration (Friday, Saturday, Sunday from level 5).
const DateTime SATURDAY_MORNING(2024, 1, 6, 9, 0, 0);

// One launch of the game on a data folder at `utcNow`, with an advertising network that always fills and every
// analytics line kept. The first launch on a folder starts a player at level 7 (unless told) holding 500 gems.
class Launch {
public:
    Launch(DateTime utcNow, const std::filesystem::path& dataDir, bool first, int storedLevel = 6) : game(Options(dataDir)) {
        platform::ads::AdSettings ads;
        ads.fillRate = 1;
        ads.loadDelaySeconds = 0.2;
        ads.rewardedSeconds = 1;
        platform::ads::Ads::SetNetwork(std::make_shared<platform::ads::LocalAdNetwork>(ads));
        platform::analytics::SetSink(sink);
        game.clock().SetUtcNow(utcNow);
        game.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", utcNow.ToHttpDate()}});
        if (first) {
            game.store().SetInt("PlayerLevel", storedLevel);
            game.store().SetInt("Gems", 500);
        }
        booted = game.BootToTown() && game.StepUntilSettled();
        // The timed offers' popups open by themselves at these levels; the player closes them.
        for (int i = 0; i < 5 && support::CloseOfferPopups(); ++i) game.Step(30);
        game.Step(60);  // the town screen's side panels slide in
    }
    ~Launch() {
        platform::analytics::SetSink(nullptr);
        platform::ads::Ads::Reset();
    }

    static support::GameHarness::Options Options(const std::filesystem::path& dataDir) {
        support::GameHarness::Options options;
        options.dataDir = dataDir;
        return options;
    }
    TreasureHuntManager& Hunt() { return *TreasureHuntManager::Instance(); }
    liveops::ui::TreasureHuntView& Chain() { return *Hunt().treasureHuntView.Get(); }
    bool ChainOpen() { return Hunt().treasureHuntView && Chain().IsActive(); }
    bool EndOpen() { return Hunt().treasureHuntEndView && Hunt().treasureHuntEndView->IsActive(); }
    liveops::TreasureHuntPlayerData Saved() {
        return platform::FromJsonText<liveops::TreasureHuntPlayerData>(game.store().GetString(frame::PrefsConstant::TreasureHuntPrefs))
            .value_or(liveops::TreasureHuntPlayerData{});
    }
    // The card at the head of the chain, the one that can be bought.
    liveops::ui::TreasureHuntCardView* Head() {
        for (auto& card : Chain().cardViews)
            if (card && card->gameObject().activeInHierarchy() && card->hierarchyCount == 0) return card.Get();
        return nullptr;
    }
    engine::GameObject* Shown(const std::string& name) {
        engine::GameObject* g = game.world().Find(name);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    std::vector<platform::Json> Publisher(const std::string& event) const {
        std::vector<platform::Json> found;
        for (const auto& line : sink->Lines(services::PUBLISHER_EVENTS))
            if (line.value("event", "") == event) found.push_back(line.at("parameters"));
        return found;
    }
    int Gems() const { return frame::DataManager::Gems()->Value(); }
    int Coins() const { return frame::DataManager::Coin()->Value(); }

    std::shared_ptr<platform::analytics::MemoryEventSink> sink = std::make_shared<platform::analytics::MemoryEventSink>();
    support::GameHarness game;
    bool booted = false;
};

// Pays the head card the way its kind is paid: a tap on its button, then the advertisement watched to its
// end or the store's sheet answered; `approve` false cancels the sheet.
void PayHead(Launch& run, bool approve = true) {
    auto* head = run.Head();
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->currentPurchaseButton);
    const TreasureHuntPurchaseType kind = head->cardData->purchaseType;
    if (kind == TreasureHuntPurchaseType::AdWatch)
        ASSERT_TRUE(run.game.StepUntil([] { return economy::AdManager::Instance()->IsRewardVideoAvailable(); }));
    run.game.Tap(head->currentPurchaseButton->gameObject());
    run.game.Step(3);
    if (kind == TreasureHuntPurchaseType::AdWatch) {
        engine::GameObject* screen = run.Shown("AdScreen");
        ASSERT_NE(screen, nullptr) << "the video plays";
        run.game.Step(90);
        run.game.Tap(*screen->FindChild("CloseButton"));
        run.game.Step(3);
    } else if (kind >= TreasureHuntPurchaseType::IAP_199) {
        ASSERT_TRUE(run.game.StepUntil([&] { return run.Shown("StoreConfirmation") != nullptr; }, 60)) << "the store's sheet";
        run.game.Tap(*run.Shown(approve ? "BuyButton" : "CancelButton"));
        run.game.Step(10);
    }
}

TEST(TreasureHunt, ASetIsBoughtCardByCardThroughItsPurchaseButtons) {
    support::TempDir folder;
    auto first = std::make_unique<Launch>(SATURDAY_MORNING, folder.Path(), true);
    Launch& run = *first;
    ASSERT_TRUE(run.booted);
    auto* button = TreasureHuntManager::TreasureHuntButton();
    ASSERT_NE(button, nullptr) << "a hunt day from level 5 shows the button";
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_FALSE(run.ChainOpen()) << "a launch does not open the hunt by itself";
    const auto set = run.Hunt().treasureHuntAllSetSO.treasureHuntDatas.front();
    ASSERT_EQ(set.size(), 7u);

    run.game.Tap(button->gameObject());
    ASSERT_TRUE(run.game.StepUntil([&] { return run.ChainOpen(); }, 120));
    run.game.Step(30);
    int visible = 0;
    for (auto& card : run.Chain().cardViews) visible += card->gameObject().activeSelf();
    EXPECT_EQ(visible, 6) << "six of the seven cards are shown";
    for (auto& card : run.Chain().cardViews)
        if (card->hierarchyCount != 0) {
            auto* plate = card->currentPurchaseButton->gameObject().GetComponent<engine::ui::Button>();
            EXPECT_FALSE(plate->interactable) << "only the head card can be bought";
        }

    std::vector<std::string> bought;
    for (size_t i = 0; i < set.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const int gems = run.Gems(), coins = run.Coins();
        if (set[i].purchaseType == TreasureHuntPurchaseType::IAP_199) {
            PayHead(run, false);
            EXPECT_EQ(run.Hunt().playerData.treasureData.cardDatas.size(), set.size() - i) << "a cancelled sheet buys nothing";
            run.game.Step(10);
            ASSERT_NE(run.Head(), nullptr);
            EXPECT_TRUE(run.Head()->currentPurchaseButton->gameObject().GetComponent<engine::ui::Button>()->interactable)
                << "and the card can be pressed again";
        }
        PayHead(run);
        EXPECT_EQ(run.Saved().lastCollectedCardIndex, int(i) + 1) << "each card bought is saved at once";
        int gemsGiven = 0, coinsGiven = 0;
        bool chest = false;
        for (const auto& reward : set[i].baseRewards) {
            const auto* currency = dynamic_cast<const economy::CurrencyRewardData*>(reward.get());
            if (currency && currency->currencyId == frame::CurrencyConstants::GEMS_ID) gemsGiven += currency->quantity;
            if (currency && currency->currencyId == frame::CurrencyConstants::COIN_ID) coinsGiven += currency->quantity;
            chest |= reward->RewardType() == economy::RewardType::CurrencyChest;
        }
        const int price = set[i].purchaseType == TreasureHuntPurchaseType::Currency ? 25 : 0;
        if (chest) {
            // A chest's currencies are drawn: at least the card's own come.
            EXPECT_GE(run.Gems(), gems + gemsGiven - price);
            EXPECT_GE(run.Coins(), coins + coinsGiven);
        } else {
            EXPECT_EQ(run.Gems(), gems + gemsGiven - price);
            EXPECT_EQ(run.Coins(), coins + coinsGiven);
        }
        bought.push_back(std::string(platform::EnumName(set[i].purchaseType)));
        // The bought card shrinks away and the chain moves up; the last one closes the chain.
        run.game.Step(120);
        if (i + 1 < set.size()) {
            ASSERT_TRUE(run.ChainOpen());
            ASSERT_NE(run.Head(), nullptr);
            EXPECT_EQ(run.Head()->cardData->purchaseType, set[i + 1].purchaseType) << "the next card is at the head";
            int shown = 0;
            for (auto& card : run.Chain().cardViews) shown += card->gameObject().activeSelf();
            EXPECT_EQ(shown, std::min<int>(6, int(set.size() - i - 1)));
        }
    }
    EXPECT_FALSE(run.ChainOpen());
    EXPECT_TRUE(run.EndOpen()) << "the last card opens the end popup";
    const auto saved = run.Saved();
    EXPECT_TRUE(saved.isCurrentSetComplete);
    EXPECT_TRUE(saved.treasureData.cardDatas.empty());

    std::vector<std::string> published;
    for (const auto& p : run.Publisher("purchase"))
        if (p.value("triggered_by", "") == "treasurehunt") published.push_back(p.value("ui_name", ""));
    EXPECT_EQ(published, bought) << "one publisher purchase per card, in order";
    for (const auto& p : run.Publisher("purchase"))
        if (p.value("ui_name", "") == "IAP_199") EXPECT_EQ(p.value("store_SKU", ""), "com.dunmere.treasure.199");

    // Another tap of the button, even after a restart, shows the end popup.
    run.game.Tap(*run.Shown("TreasureHuntEndView")->FindChild("Panel/Continue"));
    run.game.Step(30);
    EXPECT_FALSE(run.EndOpen());
    first.reset();
    Launch again(SATURDAY_MORNING.AddHours(2), folder.Path(), false);
    ASSERT_TRUE(again.booted);
    again.game.Tap(TreasureHuntManager::TreasureHuntButton()->gameObject());
    EXPECT_TRUE(again.game.StepUntil([&] { return again.EndOpen(); }, 120));
    EXPECT_FALSE(again.ChainOpen());
}

// Each hunt day, from the first launch after the day before ended, uses the next set of the cycle, also when a
// closed day comes between; the day's end is kept to the tick, and midnight with the game running ends the
// day on screen while the set stays until the next launch.
// A store card is the hunt's to give, not its view's: paid after its chain was closed it is given, and a
// purchase the store completed just before the game was killed is given at the next start, each once.
TEST(TreasureHunt, AStoreCardPaidWithItsChainGoneOrBeforeAKillIsGivenOnce) {
    support::TempDir folder;
    const auto makeHeadAStoreCard = [](Launch& run) {
        auto record = run.Saved();
        ASSERT_FALSE(record.treasureData.cardDatas.empty());
        record.treasureData.cardDatas.front().purchaseType = TreasureHuntPurchaseType::IAP_199;
        run.game.store().SetString(frame::PrefsConstant::TreasureHuntPrefs, platform::ToJsonText(record));
    };
    {
        Launch run(SATURDAY_MORNING, folder.Path(), true);
        ASSERT_TRUE(run.booted);
        makeHeadAStoreCard(run);
    }
    int collected = 0, gems = 0;
    {
        Launch run(SATURDAY_MORNING, folder.Path(), false);
        ASSERT_TRUE(run.booted);
        collected = run.Saved().lastCollectedCardIndex;
        gems = run.Gems();
        run.game.Tap(TreasureHuntManager::TreasureHuntButton()->gameObject());
        ASSERT_TRUE(run.game.StepUntil([&] { return run.ChainOpen(); }, 120));
        run.game.Step(30);
        run.game.Tap(run.Head()->currentPurchaseButton->gameObject());
        ASSERT_TRUE(run.game.StepUntil([&] { return run.Shown("StoreConfirmation") != nullptr; }, 60));
        run.Chain().Hide();  // the chain goes while the store's sheet is up
        run.game.Step(30);
        run.game.Tap(*run.Shown("BuyButton"));
        run.game.Step(30);
        EXPECT_EQ(run.Saved().lastCollectedCardIndex, collected + 1) << "paid with its chain gone, the card is given";
        EXPECT_GT(run.Gems() + run.Coins(), 0);
        gems = run.Gems();
        collected = run.Saved().lastCollectedCardIndex;
        makeHeadAStoreCard(run);
        // The store completed a purchase of the next card; the game is killed before it is given.
        platform::store::PendingPurchases pending;
        pending.Load();
        pending.Add({"com.dunmere.treasure.199", "token-killed-0001", "{}"});
        run.game.Step(2);
    }
    {
        Launch run(SATURDAY_MORNING, folder.Path(), false);
        ASSERT_TRUE(run.booted);
        EXPECT_EQ(run.Saved().lastCollectedCardIndex, collected + 1) << "the purchase the store kept is given";
        EXPECT_TRUE(economy::IAPManager::Instance()->PendingPurchases().empty());
        gems = run.Gems();
        collected = run.Saved().lastCollectedCardIndex;
    }
    Launch again(SATURDAY_MORNING, folder.Path(), false);
    ASSERT_TRUE(again.booted);
    EXPECT_EQ(again.Saved().lastCollectedCardIndex, collected) << "nothing is given twice";
    EXPECT_EQ(again.Gems(), gems);
}

TEST(TreasureHunt, EachHuntDayTakesTheNextSetAndMidnightEndsItOnScreen) {
    support::TempDir folder;
    struct Day {
        DateTime at;
        int set;
        bool open;
    };
    const Day days[] = {{SATURDAY_MORNING, 0, true},
                        {DateTime(2024, 1, 7, 9, 0, 0), 1, true},     // Sunday
                        {DateTime(2024, 1, 8, 9, 0, 0), 2, false},    // Monday: closed, the cycle moves on
                        {DateTime(2024, 1, 12, 9, 0, 0), 0, true}};   // Friday: the cycle starts again
    bool first = true;
    for (const Day& day : days) {
        SCOPED_TRACE(day.at.ToIsoString());
        Launch run(day.at, folder.Path(), first);
        first = false;
        ASSERT_TRUE(run.booted);
        const auto saved = run.Saved();
        EXPECT_EQ(saved.currentSetIndex, day.set);
        EXPECT_EQ(saved.endTime, DateTime(day.at.Year(), day.at.Month(), day.at.Day(), 23, 59, 59).AddTicks(9'999'999))
            << "the last tick of the day, as saved";
        auto* button = TreasureHuntManager::TreasureHuntButton();
        EXPECT_EQ(button != nullptr && button->gameObject().activeInHierarchy(), day.open);
    }

    Launch run(DateTime(2024, 1, 12, 23, 59, 50), folder.Path(), false);
    ASSERT_TRUE(run.booted);
    auto* button = TreasureHuntManager::TreasureHuntButton();
    ASSERT_NE(button, nullptr);
    run.game.Tap(button->gameObject());
    ASSERT_TRUE(run.game.StepUntil([&] { return run.ChainOpen(); }, 120));
    ASSERT_TRUE(run.game.StepUntil([&] { return !button->gameObject().activeInHierarchy(); }, 60 * 15)) << "midnight";
    EXPECT_FALSE(run.ChainOpen()) << "the hunt's popup closes with the day";
    EXPECT_EQ(run.Saved().currentSetIndex, 0) << "the next set waits for the next launch";
}

// The level-up that reaches the unlock level on a hunt day brings the button and opens the hunt by itself, after
// the town has shown the buildings the level unlocks.
TEST(TreasureHunt, ALevelUpToItsLevelOpensTheHunt) {
    support::TempDir folder;
    Launch run(SATURDAY_MORNING, folder.Path(), true, 3);
    ASSERT_TRUE(run.booted);
    EXPECT_EQ(TreasureHuntManager::TreasureHuntButton(), nullptr) << "level 4 is below the hunt";
    frame::DataManager::Level()->SetValue(4);
    run.game.Step(60);
    EXPECT_FALSE(run.ChainOpen()) << "the hunt is announced after a pause";
    // The level unlocks buildings: the hunt waits for the town's unlock sequence, which the town plays next.
    ASSERT_TRUE(town::AreaManager::Instance()->CanPlayAreaUnlockSequence());
    run.game.Step(180);
    EXPECT_FALSE(run.ChainOpen());
    town::AreaManager::Instance()->ContinueTownFlow();
    ASSERT_TRUE(run.game.StepUntil([&] { return run.ChainOpen(); }, 600));
    EXPECT_FALSE(town::AreaManager::Instance()->CanPlayAreaUnlockSequence());
    ASSERT_NE(TreasureHuntManager::TreasureHuntButton(), nullptr);
    EXPECT_TRUE(TreasureHuntManager::TreasureHuntButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(run.Saved().currentSetIndex, 0);
}

}  // namespace

namespace {

// A card kind without its purchase, a set with no card or no set at all cannot be played: the hunt stays off
// rather than show a card that cannot be bought. An advertisement card needs no entry.
TEST(TreasureHuntContent, PlayableOnlyWithASetAndAPurchaseForEveryKindItUses) {
    using Kind = TreasureHuntPurchaseType;
    const auto card = [](Kind kind) {
        return liveops::TreasureHuntCardData{kind, {std::make_shared<economy::CurrencyRewardData>(4, 10)}};
    };
    const auto free = std::make_shared<economy::FreePurchase>();
    struct Row {
        const char* what;
        std::vector<std::vector<liveops::TreasureHuntCardData>> sets;
        std::map<Kind, economy::PurchasePtr> purchases;
        bool playable;
    };
    const Row rows[] = {
        {"free and advertisement cards", {{card(Kind::Free), card(Kind::AdWatch)}}, {{Kind::Free, free}}, true},
        {"a store card without its product", {{card(Kind::Free)}, {card(Kind::IAP_499)}}, {{Kind::Free, free}}, false},
        {"an empty set", {{card(Kind::Free)}, {}}, {{Kind::Free, free}}, false},
        {"no set", {}, {{Kind::Free, free}}, false},
    };
    for (const Row& row : rows) {
        liveops::TreasureHuntAllSetSO sets;
        sets.treasureHuntDatas = row.sets;
        sets.purchaseDatas = row.purchases;
        EXPECT_EQ(sets.IsPlayable(), row.playable) << row.what;
    }
    const auto game = liveops::TreasureHuntAllSetSO::LoadContent();
    EXPECT_TRUE(game.IsPlayable());
    EXPECT_TRUE(game.errors.empty());
    EXPECT_EQ(game.treasureHuntDatas.size(), 3u);
}

}  // namespace
