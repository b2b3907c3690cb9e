#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/ContentFile.hpp"
#include "economy/IAPManager.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/util/Extension.hpp"
#include "economy/currency/XP.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/offers/DynamicIAPOfferButton.hpp"
#include "liveops/offers/DynamicIAPOfferView.hpp"
#include "liveops/offers/IAPOfferManager.hpp"
#include "platform/store/LocalStore.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

namespace dunmere {
namespace {

using liveops::offers::DynamicIAPOfferView;
using liveops::offers::IAPOfferManager;
using platform::DateTime;
using platform::store::PurchaseAnswer;

// Offers of the shipped configuration: the starter bundle (level 3, every day, 48 hours, 1 purchase) and the
// weekend builder (level 8, Friday to Sunday, 24 hours, 2 purchases). The fake clock starts on Monday
// 2024-01-01 at noon (UTC, as the device's zone).
constexpr int STARTER = 1, WEEKEND = 2;
constexpr int STARTER_GEMS = 150;

// The local store of the game's catalogue, answering by `answer` (None: the confirmation screen waits).
std::shared_ptr<platform::store::LocalStore> UseStore(PurchaseAnswer answer) {
    platform::store::StoreSettings settings;
    settings.answerWithoutScreen = answer;
    auto store = std::make_shared<platform::store::LocalStore>(
        settings, platform::store::ProductCatalogue::FromFile(data::ContentPath("store/products.json")));
    platform::store::Store::Set(store);
    return store;
}

// One launch of the game at a player level, on the data folder of an earlier launch when given.
struct OfferGame {
    OfferGame(int level, const support::TempDir& dir, DateTime utc = DateTime(2024, 1, 1, 12, 0, 0))
        : harness({.dataDir = dir.Path()}) {
        harness.clock().SetUtcNow(utc);
        // The back end's clock says the same day as the device's.
        harness.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", utc.ToHttpDate()}});
        harness.store().SetInt("PlayerLevel", level - 1);
        EXPECT_TRUE(harness.BootToBoard());
        EXPECT_TRUE(harness.StepUntil([] { return economy::IAPManager::Instance()->IsInitialized(); }));
        CloseOfferPopups();
    }
    ~OfferGame() { platform::store::Store::Reset(); }

    IAPOfferManager& offers() const { return *IAPOfferManager::Instance(); }
    DynamicIAPOfferView* View(int offerId) const {
        const auto* ui = offers().OfferUI(offerId);
        return ui ? ui->offerView.Get() : nullptr;
    }
    bool HasEntry(int offerId) const {
        const auto& entries = offers().PlayerData().iapOffersPurchases;
        return entries.find(std::to_string(offerId)) != entries.end();
    }
    DateTime End(int offerId) const { return offers().GetEndTime(offerId); }
    int Gems() const { return frame::DataManager::Gems()->Value(); }
    // The popups that open by themselves once a launch, closed so that the screens underneath take input.
    void CloseOfferPopups() {
        for (int id : {STARTER, WEEKEND})
            if (auto* view = View(id); view && view->canHide) view->Hide();
        harness.Step(40);
    }
    // Time passes with the game running (the one-second tick sees it).
    void Wait(platform::TimeSpan span) {
        harness.clock().Advance(span);
        harness.Step(90);
    }
    // Opens the offer's popup from its button and presses its price.
    void PressBuy(int offerId) {
        offers().ShowIAPOffer(offerId);
        ASSERT_TRUE(harness.StepUntil([&] { return View(offerId) && View(offerId)->canHide; }));
        harness.Step(30);
        harness.Tap(View(offerId)->purchaseButton->gameObject());
        harness.Step(5);
    }

    support::GameHarness harness;
};

// The window opens on an unlocked weekday with its end at the midnight of its first day plus its hours, is
// cleared with its views by the tick when it ends, opens again on the next visit, and comes back with the same
// end after a restart; the weekday is the device's, the end the server clock's.
TEST(TimedOffers, WindowsFollowLevelWeekdayAndServerClockAcrossARestart) {
    UseStore(PurchaseAnswer::Approve);
    support::TempDir dataDir;
    {
        OfferGame game(8, dataDir);
        EXPECT_EQ(game.End(STARTER), DateTime(2024, 1, 3, 0, 0, 0));
        EXPECT_FALSE(game.HasEntry(WEEKEND)) << "Monday is not a weekend day";
        ASSERT_NE(game.offers().OfferUI(STARTER), nullptr);
        const auto* board = game.offers().OfferUI(STARTER)->boardButton.Get();
        ASSERT_NE(board, nullptr) << "the board shows the offer's button";
        EXPECT_TRUE(board->gameObject().activeInHierarchy());
        const std::string& shown = board->timerText->text();
        EXPECT_TRUE(shown == "36:00:00" || shown.rfind("35:59:", 0) == 0) << shown << ": 36 hours to Wednesday's midnight";

        ASSERT_TRUE(game.harness.WalkToTown());
        engine::Ref<liveops::offers::DynamicIAPOfferButton> home = game.offers().OfferUI(STARTER)->offerButton;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->gameObject().activeInHierarchy()) << "the home screen shows the offer's button";

        // Wednesday 00:00: the starter window ends while the game runs.
        game.Wait(platform::TimeSpan::FromHours(36));
        EXPECT_FALSE(game.HasEntry(STARTER));
        EXPECT_EQ(game.offers().OfferUI(STARTER), nullptr) << "an ended offer's views go with its entry";
        EXPECT_EQ(game.End(STARTER), DateTime::MinValue) << "a missing entry reads as ended";
        game.harness.Step(5);
        EXPECT_FALSE(home) << "the button is destroyed";

        // Friday: the next visit to the board opens both windows.
        game.Wait(platform::TimeSpan::FromHours(48));
        game.harness.Tap(frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>()->playButton->gameObject());
        ASSERT_TRUE(game.harness.StepUntil([] { return economy::EconomyNeighbours::IsGameplayRunning(); }));
        ASSERT_TRUE(game.harness.StepUntilSettled());
        EXPECT_EQ(game.End(STARTER), DateTime(2024, 1, 7, 0, 0, 0));
        EXPECT_EQ(game.End(WEEKEND), DateTime(2024, 1, 6, 0, 0, 0));
    }
    {
        // Closed and started again on the same day: the same windows, with the same ends.
        OfferGame friday(8, dataDir, DateTime(2024, 1, 5, 9, 30, 0));
        EXPECT_EQ(friday.End(STARTER), DateTime(2024, 1, 7, 0, 0, 0));
        EXPECT_EQ(friday.End(WEEKEND), DateTime(2024, 1, 6, 0, 0, 0));
        ASSERT_NE(friday.View(WEEKEND), nullptr);
    }
    {
        // Below its level the weekend offer never opens, even on a Friday.
        support::TempDir fresh;
        OfferGame low(7, fresh, DateTime(2024, 1, 5, 9, 30, 0));
        EXPECT_FALSE(low.HasEntry(WEEKEND));
        EXPECT_TRUE(low.HasEntry(STARTER));
    }
}

// Each purchase is counted against the window's cap ("Available {0}/{1}"); the last one closes the popup and
// only then takes the views away; the sold-out entry stays through a restart until its end, after which the
// next day's window starts afresh.
TEST(TimedOffers, PurchasesCountAgainstTheCapThroughARestart) {
    UseStore(PurchaseAnswer::Approve);
    support::TempDir dataDir;
    const DateTime friday(2024, 1, 5, 10, 0, 0);
    {
        OfferGame game(8, dataDir, friday);
        ASSERT_NE(game.View(WEEKEND), nullptr);
        game.offers().ShowIAPOffer(WEEKEND);
        game.harness.Step(40);
        EXPECT_EQ(game.View(WEEKEND)->availableText->text(), "Available 2/2");

        game.PressBuy(WEEKEND);
        ASSERT_TRUE(game.harness.StepUntil([&] { return game.offers().Purchases(WEEKEND) == 1; }));
        game.harness.Step(60);
        ASSERT_NE(game.View(WEEKEND), nullptr) << "one purchase left: the popup stays for the button";
        EXPECT_FALSE(game.View(WEEKEND)->canHide) << "a purchase closes the popup";
        EXPECT_EQ(game.View(WEEKEND)->availableText->text(), "Available 1/2");

        game.PressBuy(WEEKEND);
        ASSERT_TRUE(game.harness.StepUntil([&] { return game.offers().Purchases(WEEKEND) == 2; }));
        EXPECT_NE(game.offers().OfferUI(WEEKEND), nullptr) << "the views wait for the popup's close";
        ASSERT_TRUE(game.harness.StepUntil([&] { return game.offers().OfferUI(WEEKEND) == nullptr; }));
        EXPECT_TRUE(game.HasEntry(WEEKEND)) << "the sold-out entry stays until its end";
    }
    {
        OfferGame again(8, dataDir, friday.AddHours(2));
        EXPECT_EQ(again.offers().Purchases(WEEKEND), 2);
        EXPECT_EQ(again.offers().OfferUI(WEEKEND), nullptr) << "sold out in this window";
    }
    OfferGame saturday(8, dataDir, DateTime(2024, 1, 6, 8, 0, 0));
    EXPECT_EQ(saturday.offers().Purchases(WEEKEND), 0);
    EXPECT_EQ(saturday.End(WEEKEND), DateTime(2024, 1, 7, 0, 0, 0));
    ASSERT_NE(saturday.View(WEEKEND), nullptr);
    saturday.offers().ShowIAPOffer(WEEKEND);
    saturday.harness.Step(40);
    EXPECT_EQ(saturday.View(WEEKEND)->availableText->text(), "Available 2/2");
}

struct GoneCase {
    const char* name;
    bool offerEnds;  // else the popup is closed under the store's sheet
};

class PurchaseAfterViewGone : public testing::TestWithParam<GoneCase> {};

// The store's answer arrives after the popup has gone: the bundle is still given, exactly once, also across a
// restart, and the purchase is counted when its window is still open.
TEST_P(PurchaseAfterViewGone, IsGrantedOnceByTheOfferManager) {
    auto store = UseStore(PurchaseAnswer::None);
    support::TempDir dataDir;
    int gems = 0;
    {
        OfferGame game(3, dataDir);
        const int before = game.Gems();
        game.PressBuy(STARTER);
        ASSERT_TRUE(game.harness.StepUntil([&] { return store->Confirming() != nullptr; }));
        if (GetParam().offerEnds) {
            game.harness.clock().Advance(platform::TimeSpan::FromHours(36));
            ASSERT_TRUE(game.harness.StepUntil([&] { return game.offers().OfferUI(STARTER) == nullptr; }));
        } else {
            game.View(STARTER)->Hide();
            game.harness.Step(60);
            EXPECT_FALSE(game.View(STARTER)->canHide);
        }
        store->AnswerConfirmation(true);
        game.harness.Step(60);
        EXPECT_EQ(game.Gems(), before + STARTER_GEMS);
        EXPECT_EQ(game.offers().Purchases(STARTER), GetParam().offerEnds ? 0 : 1);
        EXPECT_EQ(game.offers().OfferUI(STARTER), nullptr) << "sold out, or ended";
        EXPECT_TRUE(economy::IAPManager::Instance()->PendingPurchases().empty());
        gems = game.Gems();
    }
    OfferGame again(3, dataDir, DateTime(2024, 1, 1, 12, 30, 0));
    EXPECT_EQ(again.Gems(), gems) << "nothing is granted a second time";
}

INSTANTIATE_TEST_SUITE_P(Gone, PurchaseAfterViewGone,
                         testing::Values(GoneCase{"PopupClosed", false}, GoneCase{"OfferEnded", true}), support::CaseName{});

}  // namespace
}  // namespace dunmere
