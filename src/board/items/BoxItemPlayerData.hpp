// BoxItemPlayerData is the saved record of a box: the base members (the covered item's id), which cover
// sprite it shows and the kind of the item it reveals.
#pragma once

#include "board/BaseItemPlayerData.hpp"

namespace dunmere::board::items {

struct BoxItemPlayerData : BaseItemPlayerData {
    int32_t spriteIndex = 0;
    ItemType spawnItemType = ItemType::None;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

}  // namespace dunmere::board::items
