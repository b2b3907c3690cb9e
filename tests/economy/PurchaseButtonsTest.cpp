#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PurchaseButtonFaces.hpp"
#include "data/PurchaseJson.hpp"
#include "economy/AdManager.hpp"
#include "economy/AdPurchaseButton.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "economy/IAPManager.hpp"
#include "economy/IapPurchaseButton.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/RectTransform.hpp"

using namespace dunmere;
using namespace dunmere::economy;

namespace {

// The advertisement service as the buttons see it: a video is ready or not; a shown video ends when the
// test closes it, and the service's answer follows its grant rule for a video closed early.
class FakeAdManager : public AdManager {
public:
    bool ready = false;
    std::vector<std::function<void(bool)>> shown;
    AdPlacement placement = AdPlacement::None;

    bool IsRewardVideoAvailable() const override { return ready; }
    void ShowRewardAd(AdPlacement adPlacement, std::function<void(bool)> successAction) override {
        if (!ready) return successAction(false);
        placement = adPlacement;
        shown.push_back(std::move(successAction));
    }
    // Rule 0 grants only after the network's reward event, rule 1 also after more than the watch time, any
    // other rule always.
    void Close(int grandCondition, double watchedSeconds, bool rewardEvent, int adShowTime = 15) {
        const bool grant = grandCondition == 0   ? rewardEvent
                           : grandCondition == 1 ? rewardEvent || watchedSeconds > adShowTime
                                                 : true;
        shown.back()(grant);
    }
};

// The store as the buttons see it: a purchase waits until the test completes or cancels it.
class FakeIAPManager : public IAPManager {
public:
    std::function<void()> success, fail;
    std::string product;
    int purchases = 0;

    void PurchaseProduct(const std::string& productId, std::function<void()> onSuccess, std::function<void()> onFail) override {
        ++purchases;
        product = productId;
        success = std::move(onSuccess);
        fail = std::move(onFail);
    }
    std::pair<std::string, std::string> GetLocalPrice(const std::string& productId) const override {
        return productId == "com.dunmere.gempack2" ? std::pair<std::string, std::string>{"USD", "4.990"}
                                                   : IAPManager::GetLocalPrice(productId);
    }
};

class PurchaseButtons : public ::testing::Test {
public:
    PurchaseButtons() {
        ads = &w.AddManager<FakeAdManager>("AdManager", frame::LoadingType::Auto);
        store = &w.AddManager<FakeIAPManager>("IAPManager", frame::LoadingType::Auto);
        view = engine::ui::CreateUIObject(w.world->PersistentScene(), "View");
        controller = &ui::PurchaseButtonViews::Build(*view, data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME));
    }

    // A callback that records what it was answered.
    PurchaseButtonController::Callback Recorder(std::vector<bool>& into) {
        return [&into](bool paid) { into.push_back(paid); };
    }
    BasePurchaseButton& Button(PurchaseType type) { return *controller->_buttons[type].Get(); }
    // The player's tap on the button of that kind.
    void Tap(PurchaseType type) { Button(type).gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke(); }
    std::string Label(PurchaseType type) {
        return Button(type).gameObject().GetComponentInChildren<engine::ui::Text>()->text();
    }
    PurchaseType Active() {
        for (auto& [kind, button] : controller->_buttons)
            if (button.Get() == controller->GetActiveButton()) return kind;
        return PurchaseType::None;
    }

    support::EconomyTestWorld w;
    FakeAdManager* ads = nullptr;
    FakeIAPManager* store = nullptr;
    engine::GameObject* view = nullptr;
    PurchaseButtonController* controller = nullptr;
};

std::shared_ptr<AdPurchase> Ad(AdPlacement placement, std::shared_ptr<CurrencyPurchase> fallback = nullptr) {
    auto ad = std::make_shared<AdPurchase>(placement);
    ad->alternatPurchaseData = std::move(fallback);
    return ad;
}

TEST_F(PurchaseButtons, EachKindPaysAndAnswersOnce) {
    struct Row {
        const char* what;
        PurchasePtr purchase;
        bool adReady;
        // Which button the set-up shows, and what the player's tap and the services do after it.
        PurchaseType shows;
        std::function<void(PurchaseButtons&)> play;
        std::vector<bool> answers;
        int coins, gems, energy;
    };
    auto tap = [](PurchaseType type) { return [type](PurchaseButtons& t) { t.Tap(type); }; };
    auto watch = [](int rule, double seconds, bool rewardEvent) {
        return [=](PurchaseButtons& t) {
            t.Tap(PurchaseType::Ad);
            t.ads->Close(rule, seconds, rewardEvent);
        };
    };
    const auto coins30 = std::make_shared<CurrencyPurchase>(frame::CurrencyConstants::COIN_ID, 30);
    const std::vector<Row> rows = {
        {"free", std::make_shared<FreePurchase>(), false, PurchaseType::Free, tap(PurchaseType::Free), {true}, 100, 10, 100},
        {"coins, enough", std::make_shared<CurrencyPurchase>(4, 40), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {true}, 60, 10, 100},
        {"coins, short", std::make_shared<CurrencyPurchase>(4, 500), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {false}, 100, 10, 100},
        {"gems, short", std::make_shared<CurrencyPurchase>(5, 50), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {false}, 100, 10, 100},
        {"energy, enough", std::make_shared<CurrencyPurchase>(3, 30), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {true}, 100, 10, 70},
        {"XP is no price", std::make_shared<CurrencyPurchase>(2, 0), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {false}, 100, 10, 100},
        {"store, completed", std::make_shared<IAPPurchase>("com.dunmere.gempack2"), false, PurchaseType::IAP,
         [](PurchaseButtons& t) { t.Tap(PurchaseType::IAP); t.store->success(); }, {true}, 100, 10, 100},
        {"store, cancelled", std::make_shared<IAPPurchase>("com.dunmere.gempack2"), false, PurchaseType::IAP,
         [](PurchaseButtons& t) { t.Tap(PurchaseType::IAP); t.store->fail(); }, {false}, 100, 10, 100},
        {"store answering twice", std::make_shared<IAPPurchase>("com.dunmere.gempack2"), false, PurchaseType::IAP,
         [](PurchaseButtons& t) { t.Tap(PurchaseType::IAP); t.store->success(); t.store->fail(); }, {true}, 100, 10, 100},
        {"ad watched", Ad(AdPlacement::SourceRecharge), true, PurchaseType::Ad, watch(0, 30, true), {true}, 100, 10, 100},
        {"ad not loaded, no other price", Ad(AdPlacement::SourceRecharge), false, PurchaseType::None, {}, {}, 100, 10, 100},
        {"ad not loaded, pays coins instead", Ad(AdPlacement::SourceRecharge, coins30), false, PurchaseType::Currency,
         tap(PurchaseType::Currency), {true}, 70, 10, 100},
        {"ad closed early, rule 0", Ad(AdPlacement::ClaimBubble), true, PurchaseType::Ad, watch(0, 20, false), {false}, 100, 10, 100},
        {"ad closed early, rule 1, past the watch time", Ad(AdPlacement::ClaimBubble), true, PurchaseType::Ad,
         watch(1, 20, false), {true}, 100, 10, 100},
        {"ad closed early, rule 1, before the watch time", Ad(AdPlacement::ClaimBubble), true, PurchaseType::Ad,
         watch(1, 10, false), {false}, 100, 10, 100},
        {"ad closed early, rule 2", Ad(AdPlacement::ClaimBubble), true, PurchaseType::Ad, watch(2, 1, false), {true}, 100, 10, 100},
        // The service keeps the show's callback and calls it with false again on a later load failure.
        {"ad answered again later", Ad(AdPlacement::ClaimBubble), true, PurchaseType::Ad,
         [](PurchaseButtons& t) { t.Tap(PurchaseType::Ad); t.ads->Close(0, 30, true); t.ads->shown.back()(false); },
         {true}, 100, 10, 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frame::DataManager::Coin()->SetValue(100);
        frame::DataManager::Gems()->SetValue(10);
        frame::DataManager::Energy()->SetValue(100);
        controller->ResetButton();
        ads->ready = r.adReady;
        std::vector<bool> answers;
        controller->SetButton(r.purchase, Recorder(answers));
        EXPECT_EQ(Active(), r.shows);
        if (r.play) r.play(*this);
        EXPECT_EQ(answers, r.answers);
        EXPECT_EQ(w.Coins(), r.coins);
        EXPECT_EQ(w.Gems(), r.gems);
        EXPECT_EQ(w.Energy(), r.energy);
    }
}

TEST_F(PurchaseButtons, ShowTheirPrices) {
    std::vector<bool> answers;
    controller->SetButton(std::make_shared<CurrencyPurchase>(5, 25), Recorder(answers));
    EXPECT_EQ(Label(PurchaseType::Currency), "25");
    controller->SetButton(std::make_shared<IAPPurchase>("com.dunmere.gempack2"), Recorder(answers));
    EXPECT_EQ(Label(PurchaseType::IAP), "USD 4.99");
    controller->SetButton(std::make_shared<IAPPurchase>("unknown"), Recorder(answers));
    EXPECT_EQ(Label(PurchaseType::IAP), "USD 0.01");
    ads->ready = true;
    controller->SetButton(Ad(AdPlacement::TreasureHunt), Recorder(answers));
    Tap(PurchaseType::Ad);
    EXPECT_EQ(ads->placement, AdPlacement::TreasureHunt);
}

// Setting a button up again forgets the earlier caller: a later tap and a later fallback answer only the
// current one, while a purchase already under way still answers the caller that started it.
TEST_F(PurchaseButtons, OnlyTheCurrentCallerIsAnswered) {
    std::vector<bool> first, second;
    // No video and no other price: the button stays as it was, but with the new caller.
    controller->SetButton(Ad(AdPlacement::ClaimBubble), Recorder(first));
    controller->SetButton(Ad(AdPlacement::ClaimBubble), Recorder(second));
    Button(PurchaseType::Ad).Press();
    EXPECT_EQ(first, std::vector<bool>{});
    EXPECT_EQ(second, std::vector<bool>{false});

    // The currency button that stood in for the advertisement forgets its caller when another kind is set.
    first.clear();
    second.clear();
    controller->SetButton(Ad(AdPlacement::ClaimBubble, std::make_shared<CurrencyPurchase>(4, 10)), Recorder(first));
    ASSERT_EQ(Active(), PurchaseType::Currency);
    controller->SetButton(std::make_shared<IAPPurchase>("com.dunmere.gempack2"), Recorder(second));
    Button(PurchaseType::Currency).Press();
    EXPECT_EQ(first, std::vector<bool>{});
    EXPECT_EQ(w.Coins(), 100);

    // A store purchase under way answers the caller that tapped, once; the new caller only for its own tap.
    first.clear();
    second.clear();
    controller->SetButton(std::make_shared<IAPPurchase>("com.dunmere.gempack1"), Recorder(first));
    Tap(PurchaseType::IAP);
    controller->SetButton(std::make_shared<IAPPurchase>("com.dunmere.gempack2"), Recorder(second));
    store->success();
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{});
    Tap(PurchaseType::IAP);
    EXPECT_EQ(store->product, "com.dunmere.gempack2");
    store->fail();
    EXPECT_EQ(second, std::vector<bool>{false});
}

// A tap while the button's own purchase is unanswered (the video still playing, the store's sheet still
// open) is ignored: the feature hears one answer for the one purchase, and the button takes taps again once
// it has been answered.
TEST_F(PurchaseButtons, TapsWhileThePurchaseIsUnansweredAreIgnored) {
    struct Row {
        const char* what;
        PurchasePtr purchase;
        PurchaseType kind;
        std::function<size_t(PurchaseButtons&)> asked;  // how often the service was asked to take a payment
        std::function<void(PurchaseButtons&)> pay;
    };
    const std::vector<Row> rows = {
        {"video playing", Ad(AdPlacement::SourceRecharge), PurchaseType::Ad,
         [](PurchaseButtons& t) { return t.ads->shown.size(); }, [](PurchaseButtons& t) { t.ads->Close(0, 30, true); }},
        {"store sheet open", std::make_shared<IAPPurchase>("com.dunmere.gempack2"), PurchaseType::IAP,
         [](PurchaseButtons& t) { return size_t(t.store->purchases); }, [](PurchaseButtons& t) { t.store->success(); }},
    };
    ads->ready = true;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<bool> answers;
        controller->ResetButton();
        controller->SetButton(r.purchase, Recorder(answers));
        const size_t before = r.asked(*this);
        Tap(r.kind);
        Tap(r.kind);
        Tap(r.kind);
        EXPECT_EQ(r.asked(*this), before + 1);
        EXPECT_EQ(answers, std::vector<bool>{});
        r.pay(*this);
        EXPECT_EQ(answers, std::vector<bool>{true});
        Tap(r.kind);
        EXPECT_EQ(r.asked(*this), before + 2);
    }
}

TEST_F(PurchaseButtons, ForcedAdWaitsUpToFiveSecondsForAVideo) {
    auto& forced = ui::PurchaseButtonViews::Build(*view, data::PurchaseButtonFaces{}, {}, true);
    auto& button = *forced._buttons[PurchaseType::Ad].Get();
    std::vector<bool> answers;

    // Shown though no video is ready; one becomes ready after three seconds and is shown at once.
    forced.SetButton(Ad(AdPlacement::ChestTimerSkip), Recorder(answers));
    EXPECT_TRUE(button.gameObject().activeSelf());
    button.Press();
    w.StepSeconds(2);
    button.Press();  // still waiting: ignored
    ads->ready = true;
    w.StepSeconds(1.5);
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(answers, std::vector<bool>{});
    ads->Close(0, 30, true);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // None within five seconds: no, once, and the button may go away meanwhile.
    answers.clear();
    ads->ready = false;
    button.Press();
    w.StepSeconds(4);
    EXPECT_EQ(answers, std::vector<bool>{});
    button.gameObject().SetActive(false);
    w.StepSeconds(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads->shown.size(), 1u);
}

}  // namespace

namespace {

TEST(PurchaseData, DesignersPurchasesReadByKind) {
    using Json = nlohmann::ordered_json;
    auto read = [](const char* text, std::string* error = nullptr) { return data::ReadPurchase(Json::parse(text), error); };
    EXPECT_EQ(read(R"({"type": "FreePurchase"})")->PurchaseType(), PurchaseType::Free);
    auto price = std::dynamic_pointer_cast<const CurrencyPurchase>(
        read(R"({"type": "CurrencyPurchase", "currencyData": {"currencyId": 5, "quantity": 12}})"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->currencyData.currencyId, 5);
    EXPECT_EQ(price->currencyData.quantity, 12);
    auto iap = std::dynamic_pointer_cast<const IAPPurchase>(read(R"({"type": "IAPPurchase", "productId": "p1"})"));
    ASSERT_TRUE(iap);
    EXPECT_EQ(iap->productId, "p1");
    auto ad = std::dynamic_pointer_cast<const AdPurchase>(read(
        R"({"type": "AdPurchase", "adPlacement": 5, "alternatPurchaseData": {"currencyData": {"currencyId": 5, "quantity": 3}}})"));
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->adPlacement, AdPlacement::SourceRecharge);
    ASSERT_TRUE(ad->alternatPurchaseData);
    EXPECT_EQ(ad->alternatPurchaseData->currencyData.quantity, 3);
    EXPECT_FALSE(std::dynamic_pointer_cast<const AdPurchase>(read(R"({"type": "AdPurchase", "adPlacement": 1})"))->alternatPurchaseData);

    for (const char* bad : {R"({"type": "CurrencyPurchase"})", R"({"type": "IAPPurchase", "productId": 4})",
                            R"({"type": "AdPurchase", "adPlacement": "SourceRecharge"})", R"({"type": "Barter"})", "[1]"}) {
        std::string error;
        EXPECT_FALSE(read(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
