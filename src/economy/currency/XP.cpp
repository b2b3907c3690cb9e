/*
 * Turns gained XP into player levels. XP::Add raises the XP, then CheckToUpdateLevel takes the
 * threshold off and calls PlayerLevel::Add, which reports the new level and grants the rewards
 * due. XP holds a plain pointer to the level; with it null, XP still adds up but no level is
 * gained.
 */
#include "economy/currency/XP.hpp"

#include <algorithm>

#include "economy/LevelUpRewardGrant.hpp"
#include "economy/currency/CurrencyNeighbours.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::economy {

namespace {
// The designers' table numbers the player level 1; no payment or grant accepts it.
constexpr int PLAYER_LEVEL_ID = 1;
}  // namespace

PlayerLevel::PlayerLevel(std::string key, int defaultAmount) : Currency(PLAYER_LEVEL_ID, std::move(key), defaultAmount) {}

void PlayerLevel::Init() {
    Currency::Init();
    LevelUpRewardGrant::Init(Value());
}

void PlayerLevel::ReportFirstLaunch() {
    if (RecordFirstLaunch()) CurrencyNeighbours::LevelProgressionStart(defaultValue + 1);
}

void PlayerLevel::Add(int value, Action /*successAction*/, Action failAction) {
    if (!AcceptAmount(value, "Add", failAction)) return;
    BaseAdd(value);
    // BaseAdd has already run, so Value() is the raised level here and in the grant.
    CurrencyNeighbours::LevelReached(Value());
    LevelUpRewardGrant::GrantDueLevels(Value());
}

XP::XP(std::string key, int defaultAmount, PlayerLevel* playerLevel, std::vector<int> xpTable)
    : Currency(frame::CurrencyConstants::XP_ID, std::move(key), defaultAmount),
      level(playerLevel),
      listOfXp(std::move(xpTable)) {}

int XP::ThresholdOf(int storedLevel) const {
    if (listOfXp.empty()) return 0;
    const int last = static_cast<int>(listOfXp.size()) - 1;
    return listOfXp[size_t(std::clamp(storedLevel, 0, last))];
}

int XP::TergetXp() const { return ThresholdOf(level ? level->Value() : 0); }

int XP::TotalEarnedXP() const {
    const int current = level ? level->Value() : 0;
    long long total = Value();
    // With thresholds 10, 20, 30, stored level 2 and 5 XP held, the total is 10 + 20 + 5 = 35. The
    // sum is 64-bit, so a large one is cut to INT32_MAX instead of overflowing.
    for (int i = 0; i < current; ++i) total += ThresholdOf(i);
    return static_cast<int>(std::min<long long>(total, INT32_MAX));
}

void XP::Add(int value, Action /*successAction*/, Action failAction) {
    if (!AcceptAmount(value, "Add", failAction)) return;
    BaseAdd(value);
    CheckToUpdateLevel();
}

void XP::CheckToUpdateLevel() {
    if (!level || listOfXp.empty()) return;
    const int threshold = ThresholdOf(level->Value());
    if (Value() < threshold) return;
    // At 130 XP with a threshold of 100, 30 XP stay. The XP is lowered before the level rises, so
    // the rewards granted inside level->Add meet the reduced amount.
    SetValue(Value() - threshold);
    level->Add(1);
    CurrencyNeighbours::XpLevelUp(level->Value());
}

}  // namespace dunmere::economy
