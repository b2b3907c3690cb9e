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

// A button action that calls the method on the view while the view lives.
template <typename V> std::function<void()> ViewCall(V& view, void (V::*method)()) {
    return [self = engine::Ref<V>(&view), method] {
        if (V* v = self.Get()) (v->*method)();
    };
}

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
    AddChoiceButtons(panel, left, ViewCall(view, onLeft), right, ViewCall(view, onRight));
}

}  // namespace dunmere::scenes::global
