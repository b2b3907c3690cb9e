// EnergyPurchaseHandler owns buying energy: the day's ladder of gem prices (reset at local midnight, also
// while the game runs), energy for an advertisement, the day's energy offer and the opening of the energy
// popup. Its state is saved under "EnergyPurchasePlayerData".
//
// Life cycle: creation loads the record and resets it when its day has passed; the first frame picks the
// day's energy offer (the first configured one whose weekdays hold the device's local date, unless its cap
// is used up) and subscribes to the one-second tick and to the town and board switches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/RemoteTuning.hpp"
#include "engine/Math.hpp"
#include "frame/Manager.hpp"
#include "liveops/EnergyPurchasePlayerData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops {

namespace ui {
class EnergyOfferIcon;
class EnergyOfferView;
class EnergyPurchaseView;
}  // namespace ui

class EnergyPurchaseHandler : public frame::SerializedManager<EnergyPurchaseHandler> {
public:
    using DateTime = platform::DateTime;
    static constexpr const char* PLAYER_DATA_KEY = "EnergyPurchasePlayerData";
    // Requests to open the energy popup this soon after one are ignored.
    static constexpr float LOCK_SECONDS = 0.1f;

    // The icon and popup of one energy offer: a template of the scene or the copies made for the active offer.
    struct EnergyOfferUIData {
        int offerId = 0;
        engine::Ref<ui::EnergyOfferIcon> offerIcon;
        engine::Ref<ui::EnergyOfferView> offerView;
        void Show() const;
        void Hide() const;
    };

    // --- Scene data ---
    std::vector<EnergyOfferUIData> iAPOfferUIDatas;

    // --- Operations ---
    // Opens the energy popup, whose close without a buy opens the active energy offer.
    void ShowEnergyPurchaseView();
    // Opens the energy offer popup when an offer is active.
    void ShowActiveEnergyOffer();
    // The ladder step of the next gem purchase (the last step once past the end); none on an empty ladder,
    // which sells no energy for gems.
    std::optional<data::GemEnergyData> GetCurrentGemEnergyData() const;
    // The ladder moves one step on and the record is saved.
    void OnEnergyPurchaseGems();
    // Counts a paid energy offer; at the cap the offer goes for the rest of the launch.
    void OnOfferPurchase();
    DateTime GetOfferEndTime() const { return playerData.nextRefreshTime; }
    int ByGemsPurchaseIndex() const { return playerData.byGemsPurchaseIndex; }
    const data::EnergyPurchaseData& EnergyPurchaseData() const;
    const data::EnergyIAPOfferData* ActiveOffer() const { return activeOfferData ? &*activeOfferData : nullptr; }
    static int ActiveOfferMaxPurchaseCount();
    static int ActiveOfferPurchases();
    void DestroyActiveOfferUI();
    // Buys an energy offer bundle through the store; the bundle is given and counted however the popup fares.
    static void BuyEnergyOffer(const std::string& productId, engine::Vec3 from);
    // Gives the store product's contents (the currencies fly to the top bar from `from`).
    static void GrantProduct(const std::string& productId, engine::Vec3 from);
    const EnergyPurchasePlayerData& PlayerData() const { return playerData; }

    // The midnight that follows the day of `now`.
    static DateTime NextMidnight(DateTime now);
    // The one-second tick: at the day's end the ladder goes back to its first step and the energy offer's
    // purchases to none.
    void OnTimerTick(DateTime time);

protected:
    void OnManagerAwake() override;
    void Start() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Load();
    void Save() const;
    void CheckDayAtStart(DateTime now);
    void PickActiveOffer();
    void DropActiveOffer();
    void OnReturnToTown();
    void OnBoardLoading();
    ui::EnergyPurchaseView* PurchaseView() const;

    EnergyPurchasePlayerData playerData;
    std::optional<data::EnergyIAPOfferData> activeOfferData;
    std::optional<EnergyOfferUIData> activeOfferUI;
    bool lockedEnergyFlow = false;
    bool hasStoredRecord_ = false;
    bool dayChecked_ = false;  // the day's reset at start has run (it waits for a known clock)
};

}  // namespace dunmere::liveops
