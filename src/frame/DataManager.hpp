// DataManager holds the saved game of the player: the PlayerData record (one JSON text under
// "DunmerePlayerData") and the five currency assets. It loads the record once at start-up and writes it
// whole whenever a subsystem calls SavePlayerData right after a change: once per frame however often the
// frame saves, at the end of the frame (and at pause, at quit and when the manager goes). Members that did not
// change since the last save go in as the text they had then (see PlayerData).
//
// Creation (a Manual manager that reports during its creation step): the currencies are initialised (coins,
// energy, XP, level, gems), the save gate opens, the record is read (frame::SavedRecord). Stored text that
// does not parse is kept under a backup key with a log line and a fresh record is used; text with members that
// do not read is kept there too before the first save writes their defaults: a save is never lost silently.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/currency/CurrencyAssets.hpp"
#include "engine/Event.hpp"
#include "frame/Manager.hpp"
#include "frame/PlayerData.hpp"

namespace dunmere::frame {

class DataManager : public SerializedManager<DataManager> {
public:
    using Action = std::function<void()>;

    // Where a stored text that did not read whole is kept: this key followed by "_1", "_2", ... (the first free
    // one, or the one that holds the same text already).
    static constexpr const char* CORRUPT_BACKUP_PREFIX = "DunmerePlayerData_Corrupt";

    DataManager();
    // Assets given by the scene (tests); without them the content folder's currencies.json is read.
    explicit DataManager(economy::CurrencyAssets assets);
    ~DataManager() override;

    static economy::CurrencyCoin* Coin();
    static economy::CurrencyGems* Gems();
    static economy::CurrencyTimeBaseEnergy* Energy();
    static economy::XP* XP();
    static economy::PlayerLevel* Level();
    static int TotalEarnedXP();
    // The record of the registered manager; a fresh one is made and held when none is (also without a
    // manager, so early readers get defaults rather than a crash).
    static frame::PlayerData& PlayerData();
    static SavedPart<std::optional<Json>>& AreasPlayerData() { return PlayerData().areasPlayerData; }
    static frame::GameplayData& GameplayData() { return PlayerData().gameplayData; }

    // Stores the whole record through the save gate as it stands at the end of this frame; the key's listeners
    // run now.
    void SavePlayerData();
    // The currency picked by its id (2 XP, 3 energy, 4 coins, 5 gems) adds or removes the quantity and
    // reports through the callbacks; any other id does nothing and calls neither. Neither saves the record.
    void AddCurrency(int currencyId, int quantity, Action onPurchaseSuccess = {}, Action onPurchaseFail = {});
    void Subtract(int currencyId, int quantity, Action onPurchaseSuccess = {}, Action onPurchaseFail = {});
    void AddCurrency(const economy::CurrencyRewardData& currencyData, Action onPurchaseSuccess = {},
                     Action onPurchaseFail = {});
    void Subtract(const economy::CurrencyRewardData& currencyData, Action onPurchaseSuccess = {},
                  Action onPurchaseFail = {});
    economy::Currency* CurrencyById(int currencyId) const;

    // The held amount of a material (0 when it was never collected), whether a reward's amount is held, and
    // whether the material was ever collected. The inventory's saved shape: {"materialsData": {"<id>": amount}}.
    static int GetMaterialValue(int materialId);
    static bool HasMaterialEntry(int materialId);
    // Keeps the amount in that shape (mending a part of it that is not an object); the caller saves.
    static void SetMaterialValue(int materialId, int amount);
    static bool IsMaterialEnough(const economy::MaterialRewardData& materialReward);

    // Append to the reward stack (in order); the caller saves. Without a manager, to the record early readers get.
    static void AddRewardToRewardStack(board::ItemId itemId);
    static void AddRewardsToRewardStack(const std::vector<board::ItemId>& itemIds);

    // Called with the total XP earned, the amount just earned included, on every XP gain. Walked in place:
    // a listener must not register or unregister during the call.
    template <typename T, typename R> void RegisterOnXpEarnedEvent(T* owner, R (T::*method)(int)) {
        onXpEarned.Register(owner, method);
    }
    template <typename T, typename R> void UnregisterOnXpEarnedEvent(T* owner, R (T::*method)(int)) {
        onXpEarned.Unregister(owner, method);
    }
    void RegisterOnXpEarnedEvent(const engine::Object* owner, std::string key, std::function<void(int)> callback) {
        onXpEarned.Register(owner, std::move(key), std::move(callback));
    }
    void UnregisterOnXpEarnedEvent(const engine::Object* owner, const std::string& key) { onXpEarned.Unregister(owner, key); }

    // Where this launch kept the stored text; empty when it read whole.
    const std::string& CorruptBackupKey() const { return corruptBackupKey_; }

protected:
    void OnManagerAwake() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void LoadPlayerData();
    void OnXpEarned(int amount);

    std::unique_ptr<economy::CurrencyAssets> assets_;
    std::unique_ptr<frame::PlayerData> playerData;
    engine::InPlaceEvent<int> onXpEarned;
    std::string corruptBackupKey_;
    size_t lastSaveBytes_ = 0;
};

}  // namespace dunmere::frame
