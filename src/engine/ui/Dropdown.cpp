/*
 * Keeps the chosen index in step with the caption and builds the option list anew each time it
 * opens. Show creates a full-screen blocker under the root canvas and the list under the dropdown;
 * both lead back to Hide, which destroys them. Choices go through Choose, which limits the index,
 * updates the caption and then notifies. The list_ reference doubles as the expanded state.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {
namespace {
// A nested canvas of its own sorting, so the list draws and takes taps above every view.
void RaiseAbove(GameObject& go, int order) {
    auto& c = go.AddComponent<Canvas>();
    c.overrideSorting = true;
    c.sortingOrder = order;
    go.AddComponent<GraphicRaycaster>();
}
}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, ""});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The index goes back to 0 without onValueChanged being invoked.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public and may shrink below value_; the caption is then emptied.
    const bool has = value_ >= 0 && value_ < int(options.size());
    if (Text* t = captionText.Get()) t->SetText(has ? options[size_t(value_)].text : "");
    if (Image* i = captionImage.Get()) {
        i->SetSprite(has ? options[size_t(value_)].image : "");
        // An option without a sprite name switches the image off.
        i->SetEnabled(has && !options[size_t(value_)].image.empty());
    }
}

void Dropdown::Choose(int v, bool notify) {
    // Out-of-range values go to the nearest option: with three options, 7 becomes 2. Empty options
    // are handled apart because std::clamp needs its upper bound not to lie below the lower.
    v = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    // Choosing the current option again raises no event.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

// The blocker hangs under the root canvas, not under this object, so it has to be removed
// explicitly.
void Dropdown::OnDisable() { Hide(); }

GameObject* Dropdown::listItem(int index) const {
    GameObject* list = list_.Get();
    if (!list || index < 0 || index >= list->childCount()) return nullptr;
    // The list's direct children are just the rows, so a child index is also an option index.
    return list->GetChild(index);
}

void Dropdown::Show() {
    if (isExpanded() || options.empty()) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;

    // Behind the list, over everything else: a tap outside closes the list and goes nowhere else.
    GameObject* blocker = CreateUIObject(&canvas->rootCanvas()->gameObject(), "Blocker");
    RectTransform::Of(*blocker)->Stretch();
    // One below the list: 29999 against 30000 by default, so rows take taps before the blocker
    // does.
    RaiseAbove(*blocker, listSortingOrder - 1);
    blocker->AddComponent<Image>().color = Color::Clear();
    blocker->AddComponent<Button>().onClick.Register(this, "close", [this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = CreateUIObject(&gameObject(), "Dropdown List");
    RectTransform& lr = *RectTransform::Of(*list);
    // The list's top edge sits on the dropdown's bottom edge at the same width; five options of
    // height 80 make it 400 high.
    lr.SetAnchors({0, 0}, {1, 0});
    lr.SetPivot({0.5f, 1});
    lr.SetSizeDelta({0, itemHeight * float(options.size())});
    lr.SetAnchoredPosition({0, 0});
    RaiseAbove(*list, listSortingOrder);
    auto& back = list->AddComponent<Image>();
    back.SetSprite(listSprite);
    back.color = listColor;
    list_ = list;

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = CreateUIObject(list, "Item " + std::to_string(i));
        RectTransform& ir = *RectTransform::Of(*item);
        ir.SetAnchors({0, 1}, {1, 1});
        ir.SetPivot({0.5f, 1});
        ir.SetSizeDelta({0, itemHeight});
        // Rows are placed downwards from the top: at height 80, row 2 lies at -160.
        ir.SetAnchoredPosition({0, -itemHeight * float(i)});
        auto& bg = item->AddComponent<Image>();
        bg.color = int(i) == value_ ? selectedItemColor : Color::Clear();
        // Each row's callback captures its own copy of the index.
        const int index = int(i);
        item->AddComponent<Button>().onClick.Register(this, "choose", [this, index] {
            // Listeners of onValueChanged run while the list is still open.
            SetValue(index);
            Hide();
        });
        GameObject* label = CreateUIObject(item, "Label");
        RectTransform::Of(*label)->Stretch();
        RectTransform::Of(*label)->SetOffsetMin({20, 0});
        auto& text = label->AddComponent<Text>();
        text.SetText(options[i].text);
        text.fontSize = itemFontSize;
        text.color = itemTextColor;
        text.alignment = TextAlign::MiddleLeft;
        // Taps pass through the label to the row's image and button.
        text.raycastTarget = false;
    }
}

void Dropdown::Hide() {
    // Both references are checked and then cleared, so Hide may be called when nothing is shown,
    // as OnDisable does.
    if (GameObject* l = list_.Get()) l->Destroy();
    if (GameObject* b = blocker_.Get()) b->Destroy();
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace dunmere::engine::ui
