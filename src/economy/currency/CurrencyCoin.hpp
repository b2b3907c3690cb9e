// CurrencyCoin is the coin counter; spending more than is held changes nothing and tells the player.
#pragma once

#include "economy/currency/Currency.hpp"

namespace dunmere::economy {

class CurrencyCoin : public Currency {
public:
    CurrencyCoin(std::string key, int defaultAmount);
    // Enough coins: removed, then successAction. Too few: the toast "You don't have enough coins!", then
    // failAction.
    void Remove(int value, Action successAction = {}, Action failAction = {}) override;
};

// CurrencyGems is the gem counter; a shortage opens the shop at its gems section before the toast.
class CurrencyGems : public Currency {
public:
    CurrencyGems(std::string key, int defaultAmount);
    void Remove(int value, Action successAction = {}, Action failAction = {}) override;
};

}  // namespace dunmere::economy
