// DiscoveryHeroManager owns the hero table and the saved hero list (its own storage key, "HeroDataKey",
// not PlayerData). A hero is seen when its hero chest is made on the board (Locked), unlocked when an order
// of its character is served (Unlocked: the unlock popup shows and the reward wait starts), and from then
// on pays its timed reward again and again. Unlocked heroes satisfy the required-hero costs of town steps;
// orders never pool hero characters as ordinary customers.
//
// Start-up reads the stored list and writes it back at once; a fresh install writes nothing until the
// first change. A stored text that does not read as a hero list ("null" included) is kept under
// HeroDataKey_Corrupt with a log line, and the game starts with an empty list; one whose parts do not all
// read is kept there too, and the parts that read are used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Manager.hpp"
#include "town/discovery/HeroData.hpp"

namespace dunmere::town::discovery {

// The hero table (content/collections/heroes.json).
struct DiscoveryHeroTable {
    static constexpr const char* FILE_NAME = "collections/heroes.json";
    std::vector<DiscoveryHeroData> heroes;
    static DiscoveryHeroTable Load(const std::string& file = FILE_NAME);
    static DiscoveryHeroTable Parse(const std::string& text, const std::string& file = "heroes");
};

class DiscoveryHeroManager : public frame::SerializedManager<DiscoveryHeroManager> {
public:
    static constexpr const char* PrefsKey = "HeroDataKey";
    static constexpr const char* CORRUPT_BACKUP_KEY = "HeroDataKey_Corrupt";

    DiscoveryHeroManager() = default;
    explicit DiscoveryHeroManager(DiscoveryHeroTable table) : heroDataSO(std::move(table.heroes)), tableGiven_(true) {}

    // The hero's chest was made on the board: a hero of the table without a record is recorded Locked.
    void OnHeroChestDiscover(int32_t characterId);
    // An order of the character was served: a recorded hero is unlocked (again), its wait restarts and the
    // unlock popup shows. A hero never seen stays without a record.
    void OnNewHeroDiscover(int32_t characterId);

    bool IsHeroCharacter(int32_t characterId) const { return GetHeroData(characterId) != nullptr; }
    bool IsHeroUnlocked(int32_t heroId) const;
    bool IsAbleToClaimReward(int32_t characterId) const;
    // The record, or none; records live as long as the manager.
    HeroData* GetPlayerHeroData(int32_t heroId);
    // The first table entry of the character, or none.
    const DiscoveryHeroData* GetHeroData(int32_t characterId) const;
    std::string GetHeroSprite(int32_t characterId) const;
    // With a table entry and a record: the next reward at Now + the wait, saved; otherwise nothing.
    void SetNextRewardTime(int32_t characterId);
    void SaveData();

    // Whether the hero's reward may be claimed now: flagged ready, or its time has come.
    static bool IsRewardReady(const HeroData& record, platform::DateTime now);

    std::vector<DiscoveryHeroData> heroDataSO;
    HeroPlayerData playerData;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void LoadData();
    const HeroData* FindRecord(int32_t heroId) const;
    bool tableGiven_ = false;
};

// The game's hooks that hero discovery calls (the town's hero views).
namespace heroes {
// Opens the town's hero unlock popup for the character (HeroUnlockView).
void ShowHeroUnlockView(int32_t characterId);
}  // namespace heroes

}  // namespace dunmere::town::discovery
