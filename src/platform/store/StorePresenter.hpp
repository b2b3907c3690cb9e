// What the local store asks of its screen: the confirmation of a purchase, answered with
// LocalStore::AnswerConfirmation.
#pragma once

#include "platform/store/StoreTypes.hpp"

namespace dunmere::platform::store {

class StorePresenter {
public:
    virtual ~StorePresenter() = default;
    // Shows the product's title and price with Buy and Cancel.
    virtual void OpenConfirmation(const Product& product) = 0;
    virtual void CloseConfirmation() = 0;
};

}  // namespace dunmere::platform::store
