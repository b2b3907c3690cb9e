// IAPOfferManager runs the timed store offers: it decides which offers are open (unlocked by level, on the
// device's local weekday), keeps each open window's purchases and end time under "IAPOffersPlayerData",
// makes each open offer's popup and its buttons on the home screen and the board, and is where a finished
// store purchase of an offer is granted, whether or not its popup still exists.
//
// Life cycle:
//   first frame   loads the record, opens the windows due, makes the views it can, subscribes the tick
//                 and the scene callbacks, then reports loaded
//   each second   clears the windows that have ended, with their views
//   town / board  after each return to the town and each entry to the board: windows are brought up to
//                 date, the buttons of that screen are shown and each popup opens by itself once a launch
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/RemoteTuning.hpp"
#include "engine/Object.hpp"
#include "frame/FirstFrameManager.hpp"
#include "liveops/offers/IAPOfferRewardData.hpp"
#include "liveops/offers/IAPOffersPlayerData.hpp"

namespace dunmere::liveops::offers {

class DynamicIAPOfferButton;
class DynamicIAPOfferView;
using data::IAPOfferData;

class IAPOfferManager : public frame::FirstFrameManager<IAPOfferManager> {
public:
    static constexpr const char* IAP_OFFERS_KEY = "IAPOffersPlayerData";

    // What the scene builders make for an offer: its popup, and one countdown button (for the home screen's
    // right panel or the board's).
    // Both are made under the given parent (the main view registry's object) and placed by the manager.
    using ViewMaker = std::function<DynamicIAPOfferView*(engine::GameObject& parent, const IAPOfferRewardData&)>;
    using ButtonMaker = std::function<DynamicIAPOfferButton*(engine::GameObject& parent, const IAPOfferRewardData&)>;

    // The copies made for an open offer. isOneTimeShow turns true once its popup opened in this launch.
    struct IAPOfferUIData {
        int offerId = 0;
        engine::Ref<DynamicIAPOfferButton> offerButton;  // on the home screen
        engine::Ref<DynamicIAPOfferButton> boardButton;  // on the board, while it is on screen
        engine::Ref<DynamicIAPOfferView> offerView;
        bool isOneTimeShow = false;
    };

    // --- Scene data ---
    std::vector<IAPOfferRewardData> offerBundles = IAPOfferRewardData::LoadContent();
    ViewMaker makeOfferView;
    ButtonMaker makeOfferButton;
    ButtonMaker makeBoardOfferButton;  // the board's smaller button; the home screen's where unset

    // --- Called by the offer views, by offer id ---
    // Marks the popup shown and opens it; nothing when the offer has no views.
    void ShowIAPOffer(int offerId);
    // The end of the offer's window; a missing entry reads as ended (the smallest date).
    platform::DateTime GetEndTime(int offerId) const;
    int MaxPurchases(int offerId) const;
    int Purchases(int offerId) const;
    // One more purchase in the open window, saved; false when the offer has no open window.
    bool OnOfferPurchase(int offerId);
    // Removes the offer's views when its window is sold out; saves.
    void RemoveOfferIsRequired(int offerId);
    // The store's answer to a purchase of the offer's bundle: on yes the bundle is given (always, even when
    // the window has ended meanwhile), the purchase counted and the popup, when it still exists, closed.
    void OnStorePurchaseResult(int offerId, bool paid);

    const IAPOfferRewardData* Bundle(int offerId) const;
    const IAPOfferData* GetOfferConfig(int offerId) const;
    const IAPOffersPlayerData& PlayerData() const { return playerData; }
    const IAPOfferUIData* OfferUI(int offerId) const;

    // Runs the tick at a time (the one-second tick calls it with the current time).
    void OnTimerTick(platform::DateTime time);

    // The level shown to the player and the device's local weekday, as the windows test them.
    static bool IsUnlocked(const IAPOfferData& config);
    static bool IsOfferActive(const IAPOfferData& config);
    // The date of now at midnight plus `duration` hours.
    static platform::DateTime GetNewEndTime(int duration);

protected:
    void OnFirstFrame() override;
    void OnManagerDestroy() override;

private:
    static std::string Key(int offerId) { return std::to_string(offerId); }

    void Load();
    void SaveData() const;
    void UpdateActiveOffersData();
    void UpdateActiveOffersCaches();
    void CreateNewIAPOffer(int offerId);
    void MakeBoardButtons();
    void RemoveOfferUI(int offerId);
    void OnPostMetaLoad();
    void OnPreGameplayLoad();
    void OnPostGameplayLoad();
    void ShowUnshownOffers();

    const data::IAPOffersConfigData& regularOffersConfig() const { return data::RemoteAsset<data::IAPOffersConfigData>(); }

    IAPOffersPlayerData playerData;
    std::map<int, IAPOfferUIData> activeOfferUICache;
};

}  // namespace dunmere::liveops::offers
