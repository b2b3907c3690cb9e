// ProductContents is the designers' table of what each store product gives, so that a purchase the store
// completed while no request was waiting for it (the game stopped before it could grant) can still be
// granted at a later launch.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/BaseReward.hpp"

namespace dunmere::economy::store {

class ProductContents {
public:
    static constexpr const char* FILE_NAME = "economy/product-contents.json";

    // The rewards of the product, in order; null for a product the table does not list (a treasure card, whose
    // content is a turn of the card rather than a reward).
    const RewardList* Find(std::string_view productId) const;

    // Reads {"products": [{"productId": "...", "rewards": [...]}, ...]}. Content errors (a document of another
    // shape, an entry without an id, an id listed twice, a reward that does not read, a product with no
    // reward) are logged at error level naming `source`, and listed in `errors`; what reads is kept, and a
    // product whose rewards do not all read is left out, so it is never granted short.
    static ProductContents Parse(const std::string& text, const char* source, std::vector<std::string>* errors = nullptr);
    static ProductContents LoadContent(std::vector<std::string>* errors = nullptr);

private:
    std::vector<std::pair<std::string, RewardList>> products_;
};

}  // namespace dunmere::economy::store
