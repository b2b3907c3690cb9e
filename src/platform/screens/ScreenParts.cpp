/*
 * Builds interface objects in layers: a placed box is the base, a label is a box with text
 * stretched over its parent, and a button is a box with a click handler and such a label on top.
 */
#include "platform/screens/ScreenParts.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::platform::screens {

using engine::ui::RectTransform;

engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                        engine::Vec2 position, engine::Vec2 size, const std::string& colorHex) {
    engine::GameObject* box = engine::ui::CreateUIObject(&parent, name);
    RectTransform& rt = *RectTransform::Of(*box);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    // With an empty colour there is no Image at all, so the box only serves for layout.
    if (!colorHex.empty()) box->AddComponent<engine::ui::Image>().color = engine::Color::FromHex(colorHex.c_str());
    return box;
}

engine::ui::Text& Label(engine::GameObject& parent, const std::string& text, float fontSize, engine::TextAlign align,
                        const std::string& colorHex) {
    // Anchors from 0 to 1 follow the parent's size and the negative delta shrinks the result: a
    // button of 900 by 150 leaves 860 by 130 for its text.
    engine::GameObject* box = Box(parent, "Label", {0, 0}, {1, 1}, {0, 0}, {-40, -20});
    auto& label = box->AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = align;
    label.color = engine::Color::FromHex(colorHex.c_str());
    // The text lies over its parent, so as a raycast target it could take the pointer from the
    // button below.
    label.raycastTarget = false;
    return label;
}

engine::ui::Button& PlainButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& colorHex,
                                std::function<void()> onClick) {
    engine::GameObject* box = Box(parent, name, anchor, anchor, position, size, colorHex);
    auto& button = box->AddComponent<engine::ui::Button>();
    button.onClick.Register(box, "click", std::move(onClick));
    Label(*box, label, 52).bold = true;
    return button;
}

}  // namespace dunmere::platform::screens
