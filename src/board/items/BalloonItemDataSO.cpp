/*
 * Reads a balloon's token quantity from its content entry.
 */
#include "board/items/BalloonItemDataSO.hpp"

namespace dunmere::board::items {

void BalloonItemDataSO::ReadMembers(const data::ContentValue& j) { j.ReadMember("quantity", quantity); }

}  // namespace dunmere::board::items
