/*
 * Implements spending for coins and gems: both use the base class's checked removal and differ
 * only in their id, their toast and what happens before the toast.
 */
#include "economy/currency/CurrencyCoin.hpp"

#include "economy/currency/CurrencyNeighbours.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::economy {

using frame::CurrencyConstants;
using frame::ToastMessageConstant;

CurrencyCoin::CurrencyCoin(std::string key, int defaultAmount)
    : Currency(CurrencyConstants::COIN_ID, std::move(key), defaultAmount) {}

void CurrencyCoin::Remove(int value, Action successAction, Action failAction) {
    // Must come before the balance check, which a negative amount would pass; when it returns
    // false it has already run failAction.
    if (!AcceptAmount(value, "Remove", failAction)) return;
    RemoveOrTell(value, successAction, failAction, ToastMessageConstant::NotEnoughCoins, nullptr);
}

CurrencyGems::CurrencyGems(std::string key, int defaultAmount)
    : Currency(CurrencyConstants::GEMS_ID, std::move(key), defaultAmount) {}

void CurrencyGems::Remove(int value, Action successAction, Action failAction) {
    if (!AcceptAmount(value, "Remove", failAction)) return;
    RemoveOrTell(value, successAction, failAction, ToastMessageConstant::NotEnoughGems, &CurrencyNeighbours::OpenGemsShop);
}

}  // namespace dunmere::economy
