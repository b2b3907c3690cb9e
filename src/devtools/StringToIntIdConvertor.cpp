/*
 * Both lookups walk one fixed list of pairs from front to back, one comparing names and the other
 * ids. The list's order therefore decides which name a shared id turns back into: 1 gives
 * "PlayerLevel" and not "Buy", because the currencies stand before the town task actions.
 */
#include "devtools/StringToIntIdConvertor.hpp"

namespace dunmere::devtools {

const std::vector<std::pair<std::string, int>>& StringToIntIdConvertor::stringToId() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. New entries that reuse an id belong after the name that the reverse lookup should
    // give.
    static const std::vector<std::pair<std::string, int>> table = {
        // Currencies.
        {"PlayerLevel", 1}, {"XP", 2}, {"Energy", 3}, {"Coins", 4}, {"Gems", 5},
        // Item chains.
        {"Beach Shells", 16}, {"Sand Toys", 17}, {"Supreme Pizza", 18}, {"Kitchenware", 19}, {"Memory Frame", 20},
        {"Fine Jewels", 21}, {"Healthy Bites", 22}, {"Ice Cream", 23}, {"Brew Coffee", 24}, {"Fresh Milk", 25},
        {"Snack Stack", 26}, {"Sushi Paradise", 27}, {"Sip Station", 28},
        // Item sources.
        {"Sand Bucket", 51}, {"Bake Oven", 52}, {"Gear Bag", 53}, {"Travel Camera", 54}, {"Jewel Case", 55},
        {"Refrigerator", 56}, {"Food Truck", 57}, {"Fresh Picks", 58}, {"Fresh Blend", 59},
        // Chests.
        {"Crate", 106}, {"Energy Chest", 107}, {"Item Chest", 108}, {"Surprise Chest", 109}, {"Material Chest", 110},
        // Boosters and the balloon.
        {"Timer Skip", 141}, {"Tap Plus", 142}, {"Balloon", 176},
        // Materials.
        {"Bricks", 201}, {"Paint Brush", 202}, {"Screws", 203}, {"Wooden Planks", 204},
        // Hero chests and heroes.
        {"Captain Drell Chest", 211}, {"Officer Yelm Chest", 212}, {"Prof Osric Chest", 213},
        {"Uncle Kestrix Chest", 214}, {"Moriko Banker Chest", 215},
        {"Captain Drell", 241}, {"Officer Yelm", 242}, {"Prof Osric", 243}, {"Uncle Kestrix", 244},
        {"Moriko Banker", 245},
        // Special chests.
        {"DC Chest", 501}, {"Offer Chest", 502}, {"Discovery Hero Chest", 503}, {"Scratch Card", 504},
        {"WL Crate", 505}, {"RR Grapes Chest", 506}, {"RR Cine Quest Chest", 507},
        // Town task actions share the numbers of the first two currencies.
        {"Buy", 1}, {"Build", 2},
    };
    return table;
}

int StringToIntIdConvertor::ConvertStringToIntId(std::string_view name) {
    // The comparison is exact, case and spaces included: "Coins" gives 4, "coins" gives 0.
    for (const auto& [n, id] : stringToId())
        if (n == name) return id;
    // No entry uses 0, so a miss cannot be confused with a found id.
    return 0;
}

std::string StringToIntIdConvertor::ConvertIntToStringId(int id) {
    // 2 gives "XP" although "Build" has the same number, so a name turned into an id and back may
    // come out different.
    for (const auto& [n, i] : stringToId())
        if (i == id) return n;
    return {};
}

}  // namespace dunmere::devtools
