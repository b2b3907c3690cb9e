/*
 * Taps the buttons of the confirmation screen and checks the answer that reaches the game's
 * callbacks. Nothing here calls Update on the store: the frames run by the fixture's world carry
 * each request to the screen and each answer back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "platform/ads/ScreenTestFixture.hpp"
#include "platform/store/LocalStore.hpp"

using namespace dunmere::platform::store;

namespace {

class StoreConfirmScreenTest : public dunmere::test::ScreenTest {
protected:
    StoreConfirmScreenTest() {
        store = std::make_shared<LocalStore>(StoreSettings{}, ProductCatalogue::Defaults());
        Store::Set(store);
        Attach();
        StoreCallbacks callbacks;
        callbacks.onPurchaseCompleted = [this](const Product& p) {
            log.push_back("completed:" + p.definition.id);
            return PurchaseProcessingResult::Complete;
        };
        callbacks.onPurchaseFailed = [this](const PurchaseFailure& f) {
            log.push_back("failed:" + f.productId + ":" + std::string(PurchaseFailureReasonName(f.reason)));
        };
        store->Initialize({{"com.dunmere.gempack3"}}, callbacks);
        // Lets the start finish, since a purchase requested before it would be refused.
        Run(0.1);
    }
    std::shared_ptr<LocalStore> store;
    std::vector<std::string> log;
};

TEST_F(StoreConfirmScreenTest, ShowsTheProductAndAnswersWithTheButtonTapped) {
    store->InitiatePurchase("com.dunmere.gempack3");
    Run(0.1);
    ASSERT_TRUE(Shown("StoreConfirmation"));
    EXPECT_EQ(TextOf("ProductTitle"), "Chest of Gems");
    EXPECT_EQ(TextOf("ProductPrice"), "$9.99");
    // Tap also runs the frames in which the screen closes and the failure is delivered. Cancelling
    // leaves nothing pending, so the same product can be requested again right away.
    Tap("CancelButton");
    EXPECT_FALSE(Shown("StoreConfirmation"));

    store->InitiatePurchase("com.dunmere.gempack3");
    Run(0.1);
    Tap("BuyButton");
    EXPECT_FALSE(Shown("StoreConfirmation"));
    EXPECT_EQ(log, (std::vector<std::string>{"failed:com.dunmere.gempack3:UserCancelled", "completed:com.dunmere.gempack3"}));
}

}  // namespace
