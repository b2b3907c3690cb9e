// XP and PlayerLevel: experience points raise the player level when they reach the current level's
// threshold; the level is stored from 0 and shown from 1.
#pragma once

#include <vector>

#include "economy/currency/Currency.hpp"

namespace dunmere::economy {

class PlayerLevel : public Currency {
public:
    PlayerLevel(std::string key, int defaultAmount);
    void Init() override;
    // Raises the level, reports the level reached to analytics and pays the rewards of every level not yet paid.
    void Add(int value, Action successAction = {}, Action failAction = {}) override;
    int DisplayValue() const { return Value() + 1; }

protected:
    void ReportFirstLaunch() override;
};

class XP : public Currency {
public:
    XP(std::string key, int defaultAmount, PlayerLevel* playerLevel, std::vector<int> xpTable);

    // Entry i is the XP needed to leave stored level i; levels past the end reuse the last entry.
    PlayerLevel* level;
    std::vector<int> listOfXp;

    void Add(int value, Action successAction = {}, Action failAction = {}) override;
    // The threshold of the current level (0 with an empty table, which never levels up).
    int TergetXp() const;
    // Thresholds of the levels below the current one plus the current XP.
    int TotalEarnedXP() const;
    // At most one level per call: XP left above the next threshold waits for the next gain.
    void CheckToUpdateLevel();

private:
    int ThresholdOf(int storedLevel) const;
};

}  // namespace dunmere::economy
