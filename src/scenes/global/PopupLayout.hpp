// The layout every popup shares: a dimmed backdrop on the view's own object and a child "Panel" in the
// middle with a title and, when given, a body text. The view animations find their parts by it.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::global {

inline constexpr const char* POPUP_INK = "#4A3520";

// Returns the panel.
engine::GameObject& Popup(frame::ui::BaseView& view, const std::string& title, const std::string& body,
                          engine::Vec2 size = {860, 640});

// The two answers at the bottom of a question popup: the giving-up one on the left in red, the safe one
// on the right in green. Each calls the method on the view while it lives.
template <typename V>
void AddChoices(engine::GameObject& panel, V& view, const std::string& left, void (V::*onLeft)(),
                const std::string& right, void (V::*onRight)());
void AddChoiceButtons(engine::GameObject& panel, const std::string& left, std::function<void()> onLeft,
                      const std::string& right, std::function<void()> onRight);

template <typename V>
void AddChoices(engine::GameObject& panel, V& view, const std::string& left, void (V::*onLeft)(),
                const std::string& right, void (V::*onRight)()) {
    engine::Ref<V> self(&view);
    AddChoiceButtons(
        panel, left, [self, onLeft] {
            if (V* v = self.Get()) (v->*onLeft)();
        },
        right, [self, onRight] {
            if (V* v = self.Get()) (v->*onRight)();
        });
}

}  // namespace dunmere::scenes::global
