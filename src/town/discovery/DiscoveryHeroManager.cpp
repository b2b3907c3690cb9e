/*
 * Joins two lists by character id: the fixed hero table, read from content or given to the
 * constructor, and the player's records, kept as JSON text in the preferences. Waking loads the
 * table first and the records second. Discovery events then add or change a record and save the
 * whole list at once. A reward payment goes through the hero's table entry, which pays and then
 * asks the manager to restart the wait.
 */
#include "town/discovery/DiscoveryHeroManager.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "data/RewardJson.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::town::discovery {

using frame::PlayerPrefsHelper;
using platform::DateTime;
using platform::TimeSpan;

namespace {
// A file that cannot be read gives an empty table. A bad entry is left out on its own and the rest
// are kept.
DiscoveryHeroTable Read(const data::ContentReader& file) {
    DiscoveryHeroTable table;
    if (!file.Ok()) return table;
    for (const data::ContentValue& e : file.Root()["heroes"].Elements()) {
        DiscoveryHeroData hero;
        // Id 0 is refused like a missing one, so no table entry ever has it.
        if (!e.ReadMember("characterId", hero.characterId) || hero.characterId == 0) {
            e.Error("a hero without a character is left out");
            continue;
        }
        e.ReadMember("fullHeroSprite", hero.fullHeroSprite);
        e.ReadMember("lockHeroSprite", hero.lockHeroSprite);
        e.ReadMember("unlockHeroSprite", hero.unlockHeroSprite);
        // The upper bound is 43,200 minutes, which is 30 days.
        e.ReadBounded("rewardInMinute", hero.rewardInMinute, 1, 60 * 24 * 30);
        e.ReadBounded("adButtonAvailableBeforeMinutes", hero.adButtonAvailableBeforeMinutes, 0.f, 60.f * 24 * 30);
        e.ReadBounded("rechargeCostPerMinute", hero.rechargeCostPerMinute, 0.f, 10'000.f);
        e.ReadMember("isAdAvailable", hero.isAdAvailable);
        e.ReadMember("chainCategoryId", hero.chainCategoryId);
        // A hero may have no reward at all, which is not reported. One that is present but
        // unreadable is reported, and the hero stays in the table.
        if (const data::ContentValue reward = e["baseReward"]; reward.Exists()) {
            std::string error;
            hero.baseReward = data::ReadReward(reward.Raw(), &error);
            if (!hero.baseReward) reward.Error("not a reward (" + error + "); the hero pays nothing");
        }
        table.heroes.push_back(std::move(hero));
    }
    return table;
}
}  // namespace

DiscoveryHeroTable DiscoveryHeroTable::Load(const std::string& file) {
    return Read(data::ContentReader::Open(file, "the game has no heroes"));
}

DiscoveryHeroTable DiscoveryHeroTable::Parse(const std::string& text, const std::string& file) {
    return Read(data::ContentReader::Parse(text, file, "the game has no heroes"));
}

// The wait restarts even when there is no reward to pay. Without a manager the payment still
// happens, but no new time is set.
void DiscoveryHeroData::GiveReward() const {
    if (baseReward) baseReward->GiveReward();
    if (auto* heroes = DiscoveryHeroManager::Instance()) heroes->SetNextRewardTime(characterId);
}

// Up to a minute costs 1 whatever the rate. Beyond that the price follows the exact time and is
// rounded up: at 2 per minute, 90 seconds cost 3 and 91 seconds cost 4.
int DiscoveryHeroData::GetRechargeCost(int seconds) const {
    if (seconds <= 60) return 1;
    return static_cast<int>(std::ceil(static_cast<float>(seconds) / 60.f * rechargeCostPerMinute));
}

void DiscoveryHeroManager::OnManagerAwake() {
    // A table passed to the constructor is kept, even an empty one.
    if (!tableGiven_) heroDataSO = DiscoveryHeroTable::Load().heroes;
    LoadData();
}

void DiscoveryHeroManager::LoadData() {
    if (!PlayerPrefsHelper::HasKey(PrefsKey)) return;
    const std::string text = PlayerPrefsHelper::GetString(PrefsKey);
    platform::JsonReadReport report;
    std::string error;
    // The object test comes before the tolerant read, so text such as "null" or a bare number
    // counts as unreadable instead of as a record with everything missing.
    auto record = platform::ParseJson(text).value_or(platform::Json()).is_object()
                      ? platform::FromJsonTextTolerant<HeroPlayerData>(text, report, &error)
                      : std::nullopt;
    // Only a read with nothing skipped goes without a backup; a partial read is used, but its
    // original text is kept as well.
    if (record && report.Skipped().empty()) {
        playerData = std::move(*record);
    } else {
        // The list is written back at once, so the text as it was is kept for whoever can mend it.
        PlayerPrefsHelper::SetString(CORRUPT_BACKUP_KEY, text);
        if (!record) {
            spdlog::error("The saved heroes do not read ({}); they are kept under {} and the hero list starts empty",
                          error.empty() ? "not a record" : error, CORRUPT_BACKUP_KEY);
        }
        for (const auto& skipped : report.Skipped())
            spdlog::error("{}: {} is left out; the saved text is kept under {}", PrefsKey, skipped.Text(), CORRUPT_BACKUP_KEY);
        playerData = record ? std::move(*record) : HeroPlayerData{};
    }
    SaveData();
}

void DiscoveryHeroManager::SaveData() { PlayerPrefsHelper::SetString(PrefsKey, platform::ToJsonText(playerData)); }

const DiscoveryHeroData* DiscoveryHeroManager::GetHeroData(int32_t characterId) const {
    const auto it = std::find_if(heroDataSO.begin(), heroDataSO.end(),
                                 [&](const DiscoveryHeroData& h) { return h.characterId == characterId; });
    return it == heroDataSO.end() ? nullptr : &*it;
}

const HeroData* DiscoveryHeroManager::FindRecord(int32_t heroId) const {
    const auto& list = playerData.heroData;
    const auto it = std::find_if(list.begin(), list.end(), [&](const HeroData& h) { return h.characterId == heroId; });
    return it == list.end() ? nullptr : &*it;
}

// Shares the search with the const version. Removing const is allowed here because this method
// runs on a non-const manager, whose records are themselves not const.
HeroData* DiscoveryHeroManager::GetPlayerHeroData(int32_t heroId) { return const_cast<HeroData*>(FindRecord(heroId)); }

bool DiscoveryHeroManager::IsHeroUnlocked(int32_t heroId) const {
    const HeroData* record = FindRecord(heroId);
    return record && record->heroState == HeroState::Unlocked;
}

// Looks at the stored flag alone; IsRewardReady also accepts a wait that has run out.
bool DiscoveryHeroManager::IsAbleToClaimReward(int32_t characterId) const {
    const HeroData* record = FindRecord(characterId);
    return record && record->isAbleToCaimReward;
}

std::string DiscoveryHeroManager::GetHeroSprite(int32_t characterId) const {
    const DiscoveryHeroData* hero = GetHeroData(characterId);
    return hero ? hero->fullHeroSprite : std::string{};
}

void DiscoveryHeroManager::SetNextRewardTime(int32_t characterId) {
    const DiscoveryHeroData* hero = GetHeroData(characterId);
    HeroData* record = GetPlayerHeroData(characterId);
    if (!hero || !record) return;
    // Counted from now and not from the previous due time, so a reward left waiting for days does
    // not build up further ones.
    record->rewardGiveTime = frame::TimeManager::Now() + TimeSpan::FromMinutes(hero->rewardInMinute);
    SaveData();
}

void DiscoveryHeroManager::OnHeroChestDiscover(int32_t characterId) {
    // A repeated chest changes nothing, so a hero already unlocked is not set back to Locked.
    if (!IsHeroCharacter(characterId) || GetPlayerHeroData(characterId)) return;
    HeroData record;
    record.characterId = characterId;
    record.heroState = HeroState::Locked;
    playerData.heroData.push_back(record);
    SaveData();
}

void DiscoveryHeroManager::OnNewHeroDiscover(int32_t characterId) {
    const DiscoveryHeroData* hero = GetHeroData(characterId);
    HeroData* record = GetPlayerHeroData(characterId);
    // The record comes from the hero's chest, so an order served before any chest has no effect
    // here.
    if (!hero || !record) return;
    record->isHeroDiscover = true;
    record->heroState = HeroState::Unlocked;
    record->rewardGiveTime = frame::TimeManager::Now() + TimeSpan::FromMinutes(hero->rewardInMinute);
    heroes::ShowHeroUnlockView(characterId);
    SaveData();
}

// The time left is compared in whole seconds, and a due time already past gives a negative count,
// which is ready too.
bool DiscoveryHeroManager::IsRewardReady(const HeroData& record, DateTime now) {
    return record.isAbleToCaimReward || WholeSeconds(record.rewardGiveTime - now) <= 0;
}

}  // namespace dunmere::town::discovery
