// FreePurchaseButton takes no payment: a press answers yes at once.
#pragma once

#include "economy/BasePurchaseButton.hpp"

namespace dunmere::economy {

class FreePurchaseButton : public BasePurchaseButton {
public:
    void SetButtonUI() override { ShowButton(); }
    void OnButtonPress() override { OnPurchaseSuccess(); }
};

}  // namespace dunmere::economy
