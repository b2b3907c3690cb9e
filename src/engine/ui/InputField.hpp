// InputField is a one-line text box (a player name, a developer's cheat value): a tap focuses it, typed
// text goes into it, and editing ends on Return, on a press elsewhere, or when it is disabled.
//
// The back end feeds the keyboard with InputField::Type(text) (typed characters; "\b" deletes the last
// character, "\n" ends editing); it goes to the focused field, if any.
#pragma once

#include <string>

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // characters (not bytes); 0: no limit
    ContentType contentType = ContentType::Standard;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit and the content type) and tells onValueChanged if it changed.
    void SetText(const std::string& value) { Assign(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Assign(value, false); }

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();  // ends editing: onEndEdit if it was focused

    static InputField* focused();
    static void Type(const std::string& typed);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshParts() override { Show(); }

private:
    void Assign(const std::string& value, bool notify);
    // Keeps what the content type and limit allow of `typed`, appended to `base`.
    std::string Filter(const std::string& base, const std::string& typed) const;
    void Show();
    std::string text_;
};

}  // namespace dunmere::engine::ui
