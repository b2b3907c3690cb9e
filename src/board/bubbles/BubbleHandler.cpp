/*
 * Gates bubble making behind a chain of checks and keeps the counters those checks read.
 * CheckForBubbleSpawn asks the level, the spent energy and the limits before it looks at the
 * merged item, then makes the bubble but does not count it: the bubble reports itself shortly
 * afterwards through OnNewSpawn, or through OnLoadBubbleSpawn when it came from a save. Only the
 * interval's count and end time are stored; the session and energy counters live in memory.
 */
#include "board/bubbles/BubbleHandler.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>
#include "platform/Json.hpp"
#include "platform/JsonParse.hpp"

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/bubbles/BubbleServices.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/Transform.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::bubbles {

using frame::TimeManager;
using Json = nlohmann::ordered_json;

namespace {
// A limit below 0 is no limit; a counter at or past a limit blocks.
bool Reached(int counter, int limit) {
    // With a limit of 2 a counter of 1 passes, while 2 and 3 block. A limit of 0 blocks from the
    // start.
    return limit >= 0 && counter >= limit;
}
}  // namespace

void BubbleHandler::OnManagerAwake() {
    if (!loaded) bubbleSpawnConfig = LoadBubbleSpawnConfig();
    if (!currentOrderCategories) currentOrderCategories = services::OrderCategories;
}

void BubbleHandler::Start() {
    InitLimitData();
    LoadData();
    services::RegisterOnEnergySpend(this, "bubbles", [this](int energySpent) { OnEnergySpend(energySpent); });
    if (auto* game = frame::GameManager::Instance())
        game->RegisterOnPreGameplayLoad(this, "bubbles", [this] { OnPreGameplayLoad(); });
}

// Spreads the bands into one entry per level. With bands 1 to 3 and 3 to 5, level 3 keeps the
// first band and lastAdded_ ends as the second. It follows the order of the bands in the config,
// not the highest level.
void BubbleHandler::InitLimitData() {
    bubbleLimitDatas.clear();
    lastAdded_.reset();
    for (const BubbleLimitData& band : bubbleSpawnConfig.bubbleLimitDatas)
        for (int level = band.startLevel; level <= band.endLevel; ++level) {
            if (!bubbleLimitDatas.emplace(level, band).second) {
                spdlog::warn("bubbles: level {} is in two bands; the first band counts", level);
                continue;
            }
            lastAdded_ = band;
        }
}

void BubbleHandler::LoadData() {
    const std::string text = frame::PlayerPrefsHelper::GetString(frame::PrefsConstant::BubbleSpawnData);
    if (!text.empty()) {
        // Text that does not parse becomes a null value, which the object checks below treat like
        // a record with both members missing.
        const Json j = platform::ParseJson(text).value_or(Json());
        BubbleRefreshPlayerData read;
        const auto count = j.is_object() ? j.find("bubbleInInterval") : j.end();
        const auto end = j.is_object() ? j.find("endTime") : j.end();
        std::optional<platform::DateTime> endTime;
        if (end != j.end() && end->is_string())
            endTime = platform::DateTime::ParseIso(end->get<std::string>());
        if (count != j.end() && count->is_number_integer() && endTime) {
            read.bubbleInInterval = count->get<int>();
            read.endTime = *endTime;
            // An interval that has run out is no error: it falls through to ResetData without a
            // warning.
            if (TimeManager::Now() < read.endTime) {
                playerData = read;
                return;
            }
        } else {
            spdlog::warn("bubbles: \"{}\" holds no interval record; a fresh interval starts",
                         frame::PrefsConstant::BubbleSpawnData);
        }
    }
    ResetData();
}

void BubbleHandler::SaveData() const {
    const Json j = {{"bubbleInInterval", playerData.bubbleInInterval},
                    {"endTime", playerData.endTime.ToIsoString()}};
    frame::PlayerPrefsHelper::SetString(frame::PrefsConstant::BubbleSpawnData, j.dump());
}

// Starts a new interval and stores it at once. The session count and the spent energy are left
// alone, as they are not tied to the interval.
void BubbleHandler::ResetData() {
    playerData = {0, TimeManager::GetNextRefreshTime(bubbleSpawnConfig.limitResetInterval)};
    bubblesOnGrid = 0;
    SaveData();
}

void BubbleHandler::OnNewSpawn() {
    ++bubblesOnGrid;
    ++bubbleInSession;
    ++playerData.bubbleInInterval;
    SaveData();
}

// A loaded bubble counts on the board only; it was added to the interval when it was made.
void BubbleHandler::OnLoadBubbleSpawn() {
    ++bubblesOnGrid;
}

void BubbleHandler::OnBubbleDestroy() {
    // Held at 0 for a bubble that goes without having been counted since the last reset.
    bubblesOnGrid = std::max(bubblesOnGrid - 1, 0);
}

void BubbleHandler::OnEnergySpend(int energySpent) {
    usedEnergyInCurrentSession += energySpent;
}

void BubbleHandler::OnPreGameplayLoad() {
    // The bubbles that load with the board count themselves again.
    bubblesOnGrid = 0;
    if (TimeManager::Now() >= playerData.endTime) ResetData();
}

// Any level without an entry takes lastAdded_, also one below the first band or in a gap between
// two.
std::optional<BubbleLimitData> BubbleHandler::GetCurrentBubbleLimitData() const {
    const auto it = bubbleLimitDatas.find(board::services::DisplayedPlayerLevel());
    if (it != bubbleLimitDatas.end()) return it->second;
    return lastAdded_;
}

bool BubbleHandler::IsLocked() const {
    return board::services::DisplayedPlayerLevel() < bubbleSpawnConfig.unlockAtLevel;
}

bool BubbleHandler::IsEnergyThresholdReached() const {
    const auto limits = GetCurrentBubbleLimitData();
    // Spawning a bubble does not use up the energy, so a threshold once reached stays reached
    // until a band asks for more.
    return limits && usedEnergyInCurrentSession >= limits->energy;
}

bool BubbleHandler::IsBubbleLimitReached() const {
    const auto limits = GetCurrentBubbleLimitData();
    // Without any band no limits are known, and that blocks instead of allowing bubbles without
    // end.
    if (!limits) return true;
    return Reached(bubblesOnGrid, limits->maxBubbleOnGrid) ||
           Reached(bubbleInSession, limits->bubbleInSession) ||
           Reached(playerData.bubbleInInterval, limits->bubbleInInterval);
}

void BubbleHandler::RefreshOrderCategories() {
    orderCategories = currentOrderCategories ? currentOrderCategories() : std::vector<int32_t>{};
}

bool BubbleHandler::IsBubbleItemAvailable(ItemId itemId) const {
    auto* registry = BoardItemHandler::Instance();
    if (!registry) return false;
    const auto& bubbles = registry->GetSpecificItems(ItemType::Bubble);
    // A bubble's itemId is that of the item it wraps, so this finds a bubble that already holds
    // the same item.
    return std::any_of(bubbles.begin(), bubbles.end(),
                       [&](const BaseItem* bubble) { return bubble->itemId() == itemId; });
}

// Reads orderCategories as last refreshed, so RefreshOrderCategories has to run first. An empty
// list allows no bubble.
bool BubbleHandler::CanBubbleSpawn(ItemId itemId) const {
    return !IsBubbleItemAvailable(itemId) && std::find(orderCategories.begin(), orderCategories.end(),
                                                       itemId.categoryId) != orderCategories.end();
}

void BubbleHandler::CheckForBubbleSpawn(Cell& spawedItemCell) {
    if (IsLocked() || !IsEnergyThresholdReached() || IsBubbleLimitReached()) return;
    RefreshOrderCategories();
    BaseItem* merged = spawedItemCell.baseItem();
    const data::BaseItemDataSO* asset = merged ? merged->baseItemDataSO() : nullptr;
    if (!asset || !asset->canBubbleGenerate || !CanBubbleSpawn(merged->itemId())) return;
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    // The free cell is found before the bubble is made, so a full board leaves no bubble without a
    // place.
    Cell* target = board ? board->TryToGetSpiralEmptyCell(spawedItemCell.cellId) : nullptr;
    if (!target || !factory) return;
    BaseItem* bubble = factory->GenerateItem(merged->itemId(), ItemType::Bubble);
    if (!bubble) return;
    // The bubble is put at the merge cell's position although it belongs to the target cell; the
    // animation starts once both are set.
    bubble->transform().SetPosition(spawedItemCell.transform().position());
    target->SetItemData(*bubble);
    board::services::PlaySpawnFromSourceAnimation(*bubble);
}

}  // namespace dunmere::board::bubbles
