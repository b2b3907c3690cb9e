/*
 * Gates spending on the amount held. Remove asks IsSufficentValue, so a shortage can make the
 * energy offer as well as run failAction, and the value stays as it was. A call to
 * IsSufficentValue alone can open the offer too; comparing with Value() does not.
 */
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"

#include "economy/currency/CurrencyNeighbours.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::economy {

CurrencyTimeBaseEnergy::CurrencyTimeBaseEnergy(std::string key, int cap, int secondsPerUnit)
    : CurrencyTimeBase(frame::CurrencyConstants::ENERGY_ID, std::move(key), cap, secondsPerUnit) {}

bool CurrencyTimeBaseEnergy::IsSufficentValue(int value) {
    if (Value() >= value) return true;
    if (!CurrencyNeighbours::IsTutorialRunning()) CurrencyNeighbours::OfferEnergy();
    return false;
}

void CurrencyTimeBaseEnergy::Remove(int value, Action successAction, Action failAction) {
    if (!AcceptAmount(value, "Remove", failAction)) return;
    if (!IsSufficentValue(value)) {
        if (failAction) failAction();
        return;
    }
    if (successAction) successAction();
    BaseRemove(value);
}

}  // namespace dunmere::economy
