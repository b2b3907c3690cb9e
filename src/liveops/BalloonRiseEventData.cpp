/*
 * Reads the event from its JSON file, checks it, and answers lookups on the milestone ladder.
 * LoadContent does not stop at the first bad value: it gathers each problem in errors, and one
 * entry is enough to make IsPlayable false. The lookups count on the ladder order that LoadContent
 * checks.
 */
#include "liveops/BalloonRiseEventData.hpp"

#include <fmt/format.h>

#include "data/ContentReader.hpp"
#include "data/RewardJson.hpp"

namespace dunmere::liveops {

const MileStoneData* BalloonRiseEventData::GetMileStoneDataByLevel(int level) const {
    if (level < 1 || level > static_cast<int>(mileStonesData.size())) return nullptr;
    return &mileStonesData[static_cast<size_t>(level - 1)];
}

// The walk stops at the first threshold above the points, which is right only for rising
// thresholds. With 20, 50 and 100, 55 points pass the first two and give level 2.
int BalloonRiseEventData::GetLastMileStoneLevelByProgressPoint(int points) const {
    int level = 0;
    for (const MileStoneData& rung : mileStonesData) {
        if (points < rung.milestone) break;
        level = rung.level;
    }
    return level;
}

BalloonRiseEventData BalloonRiseEventData::LoadContent() {
    BalloonRiseEventData event;
    const data::ContentReader reader = data::ContentReader::Open(CONTENT_FILE, "the balloon rise stays off");
    if (!reader.Ok()) {
        event.errors.push_back("the file does not read");
        return event;
    }
    const data::ContentValue root = reader.Root()["event"];
    // Each problem goes two ways: to the content value's own report and, with its path, into the
    // list that keeps the event off.
    auto error = [&event](const data::ContentValue& at, const std::string& message) {
        at.Error(message);
        event.errors.push_back(at.Path() + ": " + message);
    };
    root.ReadMember("tokenSprite", event.tokenSprite);
    root.ReadMember("spawnItemInterval", event.spawnItemInterval);
    if (event.spawnItemInterval < 1) error(root["spawnItemInterval"], "the energy for one balloon must be at least 1");
    std::string why;
    // The cast gives null both for a reward that does not read and for one of another kind; why
    // has text to add only if the reader filled it.
    const auto balloon = std::dynamic_pointer_cast<const economy::ItemRewardData>(data::ReadReward(root["spawnItemReward"].Raw(), &why));
    if (balloon && balloon->itemID.categoryId > 0 && balloon->itemID.tier > 0)
        event.spawnItemReward = *balloon;
    else
        error(root["spawnItemReward"], "the balloon must be an item reward" + (why.empty() ? "" : ": " + why));
    root.ReadMember("eventItems", event.eventItems);
    // Starting from 0 makes the first threshold at least 1.
    int previous = 0;
    for (const data::ContentValue& rungValue : root["mileStonesData"].Elements()) {
        MileStoneData rung;
        rungValue.ReadMember("level", rung.level);
        rungValue.ReadMember("milestone", rung.milestone);
        std::vector<std::string> rewardErrors;
        if (rungValue["rewards"].IsArray()) rung.rewards = data::ReadRewards(rungValue["rewards"].Raw(), &rewardErrors);
        for (const auto& e : rewardErrors) error(rungValue, e);
        // The rung numbers are the places in the ladder, and the board icon divides by the threshold.
        if (rung.level != static_cast<int>(event.mileStonesData.size()) + 1)
            error(rungValue, fmt::format("rung {} stands at place {}", rung.level, event.mileStonesData.size() + 1));
        if (rung.milestone <= previous) error(rungValue, fmt::format("threshold {} does not rise above {}", rung.milestone, previous));
        previous = rung.milestone;
        // A faulty rung is still added, so the rungs after it are checked against their true
        // places and one mistake does not spread.
        event.mileStonesData.push_back(std::move(rung));
    }
    if (event.mileStonesData.empty()) error(root["mileStonesData"], "the ladder has no rung");
    if (event.mileStonesData.size() > static_cast<size_t>(MAX_RUNGS))
        error(root["mileStonesData"], fmt::format("the ladder has {} rungs, more than the {} the popup shows",
                                                  event.mileStonesData.size(), MAX_RUNGS));
    return event;
}

}  // namespace dunmere::liveops
