#include "frame/DataManager.hpp"

#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/util/Constants.hpp"
#include "orders/TaskEngine.hpp"

namespace dunmere::frame {
namespace {
// Readers that come before any manager (or after it is gone) get a fresh record rather than nothing.
frame::PlayerData& Orphan() {
    static frame::PlayerData record;
    return record;
}
}  // namespace

DataManager::DataManager() = default;
DataManager::DataManager(economy::CurrencyAssets assets)
    : assets_(std::make_unique<economy::CurrencyAssets>(std::move(assets))) {}
DataManager::~DataManager() {
    // The waiting save serialises this manager's record, which goes now.
    PlayerPrefsHelper::WritePending(PrefsConstant::PlayerData);
}

economy::CurrencyCoin* DataManager::Coin() { return Instance() ? Instance()->assets_->coin.get() : nullptr; }
economy::CurrencyGems* DataManager::Gems() { return Instance() ? Instance()->assets_->gems.get() : nullptr; }
economy::CurrencyTimeBaseEnergy* DataManager::Energy() { return Instance() ? Instance()->assets_->energy.get() : nullptr; }
economy::XP* DataManager::XP() { return Instance() ? Instance()->assets_->xp.get() : nullptr; }
economy::PlayerLevel* DataManager::Level() { return Instance() ? Instance()->assets_->level.get() : nullptr; }
int DataManager::TotalEarnedXP() { return XP() ? XP()->TotalEarnedXP() : 0; }

frame::PlayerData& DataManager::PlayerData() {
    DataManager* dm = Instance();
    if (!dm) return Orphan();
    if (!dm->playerData) dm->playerData = std::make_unique<frame::PlayerData>();
    return *dm->playerData;
}

void DataManager::OnManagerAwake() {
    if (!assets_) assets_ = std::make_unique<economy::CurrencyAssets>(economy::CurrencyAssets::LoadFromContent());
    assets_->coin->Init();
    assets_->energy->Init();
    assets_->xp->Init();
    assets_->level->Init();
    assets_->gems->Init();
    assets_->xp->RegisterOnCurrencyEarnedEvent(this, &DataManager::OnXpEarned);
    PlayerPrefsHelper::SetSaveData(true);
    LoadPlayerData();
    // The task engine may have started before the currencies existed.
    if (auto* engine = orders::TaskEngine::Instance()) engine->RegisterCurrencyEventHandlers();
    OnLoadingDone();
}

void DataManager::LoadPlayerData() {
    auto loaded = SavedRecord::Load<frame::PlayerData>(PrefsConstant::PlayerData, "The saved player data",
                                                       CORRUPT_BACKUP_PREFIX);
    playerData = std::make_unique<frame::PlayerData>(std::move(loaded.record));
    corruptBackupKey_ = std::move(loaded.backupKey);
}

void DataManager::OnManagerDestroy() {
    // The record goes with the manager: a save still waiting for the end of the frame is written now.
    PlayerPrefsHelper::WritePending(PrefsConstant::PlayerData);
    if (!assets_) return;
    assets_->coin->Release();
    assets_->energy->Release();
    assets_->xp->Release();
    assets_->level->Release();
    assets_->gems->Release();
}

void DataManager::SavePlayerData() {
    // Board loading and merges save several times in a frame; the record is serialised once, at its end.
    // The manager's own record: by the time a waiting save is written at the manager's end, the accessor no
    // longer reaches it.
    PlayerPrefsHelper::SetStringAtFrameEnd(PrefsConstant::PlayerData, [this] {
        if (!playerData) playerData = std::make_unique<frame::PlayerData>();
        // Made at the size of the last save, so that the text is not grown (and copied) step by step.
        std::string text;
        text.reserve(lastSaveBytes_ + lastSaveBytes_ / 16);
        platform::AppendJsonText(text, *playerData);
        lastSaveBytes_ = text.size();
        return text;
    });
}

economy::Currency* DataManager::CurrencyById(int currencyId) const {
    switch (currencyId) {
        case CurrencyConstants::XP_ID: return assets_->xp.get();
        case CurrencyConstants::ENERGY_ID: return assets_->energy.get();
        case CurrencyConstants::COIN_ID: return assets_->coin.get();
        case CurrencyConstants::GEMS_ID: return assets_->gems.get();
        default: return nullptr;
    }
}

void DataManager::AddCurrency(int currencyId, int quantity, Action onPurchaseSuccess, Action onPurchaseFail) {
    if (auto* c = CurrencyById(currencyId)) c->Add(quantity, std::move(onPurchaseSuccess), std::move(onPurchaseFail));
}

void DataManager::Subtract(int currencyId, int quantity, Action onPurchaseSuccess, Action onPurchaseFail) {
    if (auto* c = CurrencyById(currencyId)) c->Remove(quantity, std::move(onPurchaseSuccess), std::move(onPurchaseFail));
}

void DataManager::AddCurrency(const economy::CurrencyRewardData& currencyData, Action onPurchaseSuccess,
                              Action onPurchaseFail) {
    AddCurrency(currencyData.currencyId, currencyData.quantity, std::move(onPurchaseSuccess), std::move(onPurchaseFail));
}

void DataManager::Subtract(const economy::CurrencyRewardData& currencyData, Action onPurchaseSuccess,
                           Action onPurchaseFail) {
    Subtract(currencyData.currencyId, currencyData.quantity, std::move(onPurchaseSuccess), std::move(onPurchaseFail));
}

namespace {
const Json* MaterialStock() {
    const Json& inventory = *DataManager::PlayerData().materialsPlayerData;
    if (!inventory.is_object()) return nullptr;
    auto stock = inventory.find("materialsData");
    return stock != inventory.end() && stock->is_object() ? &*stock : nullptr;
}
}  // namespace

int DataManager::GetMaterialValue(int materialId) {
    const Json* stock = MaterialStock();
    if (!stock) return 0;
    auto held = stock->find(std::to_string(materialId));
    return held != stock->end() && held->is_number_integer() ? held->get<int>() : 0;
}

bool DataManager::HasMaterialEntry(int materialId) {
    const Json* stock = MaterialStock();
    return stock && stock->contains(std::to_string(materialId));
}

void DataManager::SetMaterialValue(int materialId, int amount) {
    PlayerData().materialsPlayerData.Change([&](Json& inventory) {
        if (!inventory.is_object()) inventory = Json::object();
        auto& stock = inventory["materialsData"];
        if (!stock.is_object()) stock = Json::object();
        stock[std::to_string(materialId)] = amount;
    });
}

bool DataManager::IsMaterialEnough(const economy::MaterialRewardData& materialReward) {
    const int held = GetMaterialValue(materialReward.materialId);
    return held > 0 && held >= materialReward.quantity;
}

void DataManager::AddRewardToRewardStack(board::ItemId itemId) {
    GameplayData().rewardStackData.Change([&](auto& stack) { stack.push_back(itemId); });
}

void DataManager::AddRewardsToRewardStack(const std::vector<board::ItemId>& itemIds) {
    GameplayData().rewardStackData.Change([&](auto& stack) { stack.insert(stack.end(), itemIds.begin(), itemIds.end()); });
}

void DataManager::OnXpEarned(int amount) {
    // Earned listeners run before the XP rises, so the amount is added to the total here.
    onXpEarned.Invoke(TotalEarnedXP() + amount);
}

}  // namespace dunmere::frame
