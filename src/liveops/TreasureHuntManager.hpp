// TreasureHuntManager runs the treasure hunt, a daily live event: on its weekdays, from its unlock level,
// the player buys a chain of reward cards strictly in order, each paid its own way (free, an advertisement,
// gems, or a store product). Each new hunt day uses the next card set of a fixed cycle; the day's set and
// the cards left are kept in the saved record "TreasureHuntPrefs", and the day always ends at midnight.
//
// Life cycle: its first frame initialises the hunt (locked, closed today or open), then reports loaded,
// whatever the content or the record hold. A level-up that reaches the unlock level initialises it again
// and announces the hunt once the town's unlock sequence has played.
#pragma once

#include <vector>

#include "frame/FirstFrameManager.hpp"
#include "liveops/TreasureHuntData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::platform::store {
struct Product;
}

namespace dunmere::liveops {

namespace ui {
class TreasureHuntButton;
class TreasureHuntView;
class TreasureHuntEndView;
}  // namespace ui

class TreasureHuntManager : public frame::FirstFrameManager<TreasureHuntManager> {
public:
    // The visible chain holds at most this many cards.
    static constexpr int VISIBLE_CARDS = 6;
    static constexpr double ANNOUNCE_DELAY_SECONDS = 1.0;

    // --- Scene data ---
    TreasureHuntAllSetSO treasureHuntAllSetSO = TreasureHuntAllSetSO::LoadContent();
    TreasureHuntPlayerData playerData;
    engine::Ref<ui::TreasureHuntButton> treasureHuntButton;
    engine::Ref<ui::TreasureHuntView> treasureHuntView;
    engine::Ref<ui::TreasureHuntEndView> treasureHuntEndView;

    platform::DateTime EndTime() const { return playerData.endTime; }
    static ui::TreasureHuntButton* TreasureHuntButton();
    // Enabled, playable content, and the player's level reaches the unlock level.
    bool IsEventRunning() const;
    static bool IsLocked(int level);
    static bool IsTodayEventDay();
    int GetCurrentRemainingCardsLength() const;
    // The first remaining cards, at most VISIBLE_CARDS.
    std::vector<TreasureHuntCardPlayerData> GetCurrentCardData() const;
    bool IsAllRewardClaimInCurrentSet() const;
    // The card that enters the visible chain after a purchase: the sixth remaining one (none when fewer remain).
    const TreasureHuntCardPlayerData* GetThirdCardData() const;
    // An advertisement on the hunt's placement for AdWatch; the designers' purchase of the kind otherwise
    // (none when the content lacks it).
    economy::PurchasePtr GetPurchaseData(TreasureHuntPurchaseType purchaseType) const;
    // The first remaining card was bought (its rewards are given by its card view).
    void OnCardPurchaseSuccess();
    // Gives the head card's rewards, reports them and moves the chain on (the card view only shows it);
    // the rewards given, empty when no card is up.
    economy::RewardList GrantHeadCard(int secondsLeft);
    // A store purchase of the head card's product, claimed for the card whether or not its view is still
    // there (also a purchase the store completed before the game was killed); false when the product is
    // not the head card's, which leaves it with the store.
    bool ClaimStoreCard(const platform::store::Product& product);
    // Whether a card of this kind is paid through the store (its rewards are then given by the claim).
    static bool IsStoreKind(TreasureHuntPurchaseType kind) { return kind >= TreasureHuntPurchaseType::IAP_199; }
    // The day's end reached on screen: the button goes and the hunt's popups close. The next set is chosen
    // at the next start.
    void OnTreasureHuntEnd();
    void SaveData();

    // The last tick of the day of `now`.
    static platform::DateTime EndOfDay(platform::DateTime now);

protected:
    void OnFirstFrame() override { Initialise(false); }

private:
    void Initialise(bool isLevelChange);
    void ClaimStoreCards();
    void OnLevelChange(int level);
    void LoadData();
    void SelectNextSet();
    void CreateViews();
    void Announce();
    void ShowHuntView();
};

}  // namespace dunmere::liveops
