// CurrencyTimeBaseEnergy is the energy that board sources spend, one unit per tap, refilled over time.
#pragma once

#include "economy/currency/CurrencyTimeBase.hpp"

namespace dunmere::economy {

class CurrencyTimeBaseEnergy : public CurrencyTimeBase {
public:
    CurrencyTimeBaseEnergy(std::string key, int cap, int secondsPerUnit);

    // Too little energy also offers more (the energy purchase popup and the FreeEnergy100 tutorial) unless a
    // tutorial is running.
    bool IsSufficentValue(int value) override;
    // Enough energy: successAction runs first (it still sees the old amount), then the value falls and the
    // spend listeners run. Otherwise failAction.
    void Remove(int value, Action successAction = {}, Action failAction = {}) override;
};

}  // namespace dunmere::economy
