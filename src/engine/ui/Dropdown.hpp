// Dropdown shows its chosen option and, when tapped, a list of all options above everything else; a tap
// on an option chooses it (onValueChanged), a tap anywhere else closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
    };
    std::vector<OptionData> options;
    Ref<Text> captionText;    // shows the chosen option's text
    Ref<Image> captionImage;  // shows its image
    Event<int> onValueChanged;

    // The look of the list.
    float itemHeight = 80;
    float itemFontSize = 36;
    std::string listSprite;
    Color listColor = Color::White();
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    Color selectedItemColor{0.85f, 0.9f, 1, 1};
    int listSortingOrder = 30000;  // above the views

    int value() const { return value_; }
    void SetValue(int v) { Choose(v, true); }
    void SetValueWithoutNotify(int v) { Choose(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option in the caption (after options changed).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return list_.Get() != nullptr; }
    // The list's option rows while it is shown (for tests and tutorials pointing at them).
    GameObject* listItem(int index) const;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;
    void RefreshParts() override { RefreshShownValue(); }

private:
    void Choose(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace dunmere::engine::ui
