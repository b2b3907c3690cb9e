// The small value types every part of the orders shares: the order kinds, the order states (whose numbers
// also rank the cards of the strip, highest first) and the customers.
#pragma once

#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

enum class OrderType { None = 0, AutoOrder = 1, CoinStackOrder = 2, MaterialStackOrder = 3, PoolOrder = 4 };

enum class OrderState {
    None = 0,
    Incomplete = 1,
    PartiallyComplete = 2,
    RecentlyPartiallyComplete = 3,
    FullyComplete = 4,
    RecentlyFullyComplete = 5,
};

// The characters who come as customers, saved and compared as numbers; None is no customer.
enum class CharacterId {
    None = 0,
    Alex = 1,
    Mia = 2,
    Eli = 3,
    Tom = 4,
    Lucas = 5,
    CaptainDrell = 6,
    Emma = 7,
    OfficerYelm = 8,
    Eric = 9,
    Jason = 10,
    Sophia = 11,
    Camila = 12,
    ProfOsric = 13,
    UncleKestrix = 14,
    MorikoBanker = 15,
    Liam = 16,
    William = 17,
    Amelia = 18,
    Emily = 19,
};
DUNMERE_ENUM_NAMES(CharacterId, None, Alex, Mia, Eli, Tom, Lucas, CaptainDrell, Emma, OfficerYelm, Eric, Jason, Sophia,
                   Camila, ProfOsric, UncleKestrix, MorikoBanker, Liam, William, Amelia, Emily)

}  // namespace dunmere::orders
