/*
 * Edits UTF-8 text in whichever field holds the focus, a single reference shared by all fields.
 * Type collects a batch of input in a copy, and Assign filters, stores, shows and announces the
 * result. Losing the focus by any route goes through DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.hpp"

namespace dunmere::engine::ui {
namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The byte length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte counts alone
}

// Pops bytes up to and including the lead byte: "a€" is 61 E2 82 AC, loses AC, 82 and E2, and
// leaves "a".
void EraseLastCodePoint(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}

}  // namespace

InputField* InputField::focused() { return Focused().Get(); }

bool InputField::isFocused() const { return Focused().IsSame(this); }

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    // The other field ends its editing, with onEndEdit, before this one takes the focus.
    if (InputField* other = focused()) other->DeactivateInputField();
    Focused() = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit is not raised twice.
    Focused() = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
// Selection comes with the press, but focus waits for the click.
void InputField::OnSelect(PointerEventData&) {}
void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::OnEnable() { Show(); }
void InputField::OnDisable() { DeactivateInputField(); }

std::string InputField::Filter(const std::string& base, const std::string& typed) const {
    std::string out = base;
    size_t count = CodePoints(base);
    for (size_t i = 0; i < typed.size();) {
        // Clamped in case the text stops in the middle of a sequence.
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const std::string ch = typed.substr(i, len);
        i += len;
        // `base` counts towards the limit: with a limit of 5, "abcd" plus "xyz" gives "abcdx".
        if (characterLimit > 0 && count >= size_t(characterLimit)) break;
        if (ch == "\n" || ch == "\r" || ch == "\t" || ch == "\b") continue;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = ch[0] >= '0' && ch[0] <= '9';
            // A minus is kept only as the first character, so "-1-2" typed into an empty field
            // becomes "-12".
            const bool sign = ch == "-" && out.empty();
            if (!digit && !sign) continue;
        }
        out += ch;
        ++count;
    }
    return out;
}

void InputField::Assign(const std::string& value, bool notify) {
    // Filtering from an empty base applies the limit and content type to the whole value, not just
    // to what was added.
    const std::string next = Filter("", value);
    if (next == text_) return;
    text_ = next;
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
    InputField* f = focused();
    if (!f || !f->IsInteractable()) return;
    // Listeners of onValueChanged may destroy the field, so it is checked again before it is
    // deactivated.
    const Ref<InputField> keep = f;
    // Working on a copy means one onValueChanged at most per call: typing "ab\bc" into an empty
    // field reports just "ac".
    std::string next = f->text_;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\b') {
            EraseLastCodePoint(next);
        } else if (c == '\n' || c == '\r') {
            f->Assign(next, true);
            if (InputField* still = keep.Get()) still->DeactivateInputField();
            // Anything after the line break is dropped, as editing has ended.
            return;
        } else {
            size_t end = i;
            while (end < typed.size() && typed[end] != '\b' && typed[end] != '\n' && typed[end] != '\r') ++end;
            next = f->Filter(next, typed.substr(i, end - i));
            // Stops on the last character of the run, since the loop's ++i then moves to the
            // control character. The run is never empty, so end - 1 is at least i.
            i = end - 1;
        }
    }
    f->Assign(next, true);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace dunmere::engine::ui
