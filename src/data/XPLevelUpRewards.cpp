/*
 * Reads the level reward table from JSON and pays or animates the set of one level. Load fetches
 * the text and hands it to Parse, which fills an ordered map and continues past entries that do
 * not read. GetUnlockReward then picks the set for a level, on which GiveReward and PlayAnimaion
 * act.
 */
#include "data/XPLevelUpRewards.hpp"

#include <charconv>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "data/RewardJson.hpp"

namespace dunmere::data {
namespace {

void Error(std::vector<std::string>* errors, const std::string& message) {
    spdlog::error("level rewards: {}", message);
    if (errors) errors->push_back(message);
}

}  // namespace

void XPLevelUpReward::GiveReward() const {
    for (const auto& reward : rewards)
        if (reward) reward->GiveReward();
}

void XPLevelUpReward::PlayAnimaion(const std::vector<const engine::Transform*>& rewardViews) const {
    // Rewards and views are paired by index up to the shorter list. A null reward still takes up
    // its index, so the later pairs do not shift.
    for (size_t i = 0; i < rewards.size() && i < rewardViews.size(); ++i)
        if (rewards[i]) rewards[i]->PlayAnimation(rewardViews[i], true);
}

const XPLevelUpReward& XPLevelUpRewards::GetUnlockReward(int level) const {
    static const XPLevelUpReward none;
    if (levelUpRewards.empty()) return none;
    if (auto it = levelUpRewards.find(level); it != levelUpRewards.end()) return it->second;
    // This is the last entry in file order, not the highest level: with keys 5 and then 2, level 9
    // gets the set of 2. The reference points into the table and must not outlive it.
    return levelUpRewards.back().second;
}

XPLevelUpRewards XPLevelUpRewards::Parse(const std::string& text, std::vector<std::string>* errors) {
    XPLevelUpRewards table;
    // Text that does not parse becomes a null value, which the object check below refuses.
    const auto root = platform::ParseJson(text).value_or(platform::Json());
    if (!root.is_object() || !root.contains("levelUpRewards") ||
        !root["levelUpRewards"].is_object()) {
        Error(errors, "the file is not an object with \"levelUpRewards\"");
        return table;
    }
    for (const auto& [key, entry] : root["levelUpRewards"].items()) {
        int level = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
        if (ec != std::errc() || end != key.data() + key.size()) {
            Error(errors, "\"" + key + "\" is not a level");
            continue;
        }
        std::vector<std::string> rewardErrors;
        XPLevelUpReward set;
        if (entry.is_object() && entry.contains("rewards"))
            set.rewards = ReadRewards(entry["rewards"], &rewardErrors);
        else
            rewardErrors.push_back("the entry has no \"rewards\"");
        for (const auto& e : rewardErrors) Error(errors, "level " + key + ": " + e);
        // An entry whose rewards failed to read is stored all the same, so its level pays an empty
        // or shorter set instead of falling back to the last entry. If two keys give the same
        // number, such as "1" and "01", the later one replaces the set.
        table.levelUpRewards[level] = std::move(set);
    }
    if (table.levelUpRewards.empty()) Error(errors, "the table has no entry");
    return table;
}

XPLevelUpRewards XPLevelUpRewards::Load(const std::filesystem::path& file, std::vector<std::string>* errors) {
    const auto text = ReadContentFile(file, "level reward table");
    if (!text) {
        if (errors) errors->push_back("cannot read " + file.string());
        return {};
    }
    return Parse(*text, errors);
}

}  // namespace dunmere::data
