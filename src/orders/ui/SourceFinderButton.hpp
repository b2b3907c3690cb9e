// SourceFinderButton is an order card's find button: it points at the board item that makes the last
// wanted item not yet on the board, or says that none is there.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::orders {
class BaseOrder;
}

namespace dunmere::orders::ui {

class FindItemEffect;

class SourceFinderButton : public engine::Component {
public:
    inline static const std::string NOT_FOUND_TEXT = "Source not found!";
    inline static constexpr float TOAST_SECONDS = 0.5f;

    engine::Ref<FindItemEffect> findItemEffect;

    board::ItemId ItemId() const { return itemId; }
    bool IsEffectTrailPresent() const { return _isEffectTrailPresent; }
    // The last not-ready item of the order becomes the one to find; with every item ready it stays.
    void Init(const BaseOrder& order);
    void OnFindButtonClick();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void PlayItemSearchAnimation(engine::Transform& target);
    board::ItemId itemId;
    bool _isEffectTrailPresent = false;
};

}  // namespace dunmere::orders::ui
