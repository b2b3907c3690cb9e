/*
 * Drives toggles, input fields and dropdowns with simulated taps and typed text, then checks their
 * state and the callbacks they raise. The fixture's overlay canvas has scale 1, so box coordinates
 * double as tap positions, and a tap spans two frames, one for the press and one for the release.
 * Callbacks append to local logs, which lets the tests check the order and number of events as
 * well as the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"

namespace dunmere::engine::ui::testing {
namespace {

// The result can go straight to Tap(), because world rectangles on this canvas are in screen
// pixels.
Vec2 CentreOf(GameObject* go) { return RectTransform::Of(*go)->worldRect().Center(); }

TEST_F(UiTest, TogglesInAGroupAreExclusive) {
    GameObject* groupObject = Box(canvasObject, "tabs", {0, 0, 600, 100}, false);
    auto& group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box(groupObject, "tab" + std::to_string(i), {float(i) * 200, 0, 200, 100});
        auto& t = go->AddComponent<Toggle>();
        t.SetGroup(&group);
        t.onValueChanged.Register("log", [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(&t);
    }
    tabs[0]->SetIsOn(true);
    // The tabs are 200 wide and side by side, so x 300 hits the middle one. The group turns tab 0
    // off before tab 1 reports on, which the log below shows as "0-" then "1+".
    Tap({300, 50});
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    // Marks show the state, also when given to the toggle after it was made.
    GameObject* mark = Box(&tabs[0]->gameObject(), "mark", {0, 0, 10, 10});
    tabs[0]->graphic = mark->GetComponent<Image>();
    // The mark was attached after tab 0 went off, so no later change of state would hide it;
    // drawing has to apply the state.
    Draw();
    EXPECT_EQ(mark->GetComponent<Image>()->tint().a, 0);
    Tap({300, 50});  // the one that is on stays on
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    // With switching off allowed, the same tap that did nothing before leaves the group with no
    // toggle on.
    group.allowSwitchOff = true;
    Tap({300, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiTest, InputFieldsTakeTypedTextWhileFocused) {
    GameObject* go = Box(canvasObject, "amount", {0, 0, 400, 100});
    auto& field = go->AddComponent<InputField>();
    GameObject* label = Box(go, "label", {0, 0, 400, 100}, false);
    field.textComponent = &label->AddComponent<Text>();
    GameObject* hint = Box(go, "hint", {0, 0, 400, 100}, false);
    field.placeholder = &hint->AddComponent<Text>();
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Register("log", [&](std::string s) { ended.push_back(s); });

    InputField::Type("12");  // not focused: nothing
    EXPECT_EQ(field.text(), "");
    Tap({50, 50});
    ASSERT_TRUE(field.isFocused());
    struct Row {
        const char* typed;
        const char* text;
    };
    // Each row types onto the text left by the one before. The letter is dropped; the limit of 4
    // counts the minus sign, so only the 3 of "3456" fits; two backspaces leave "-1"; and a minus
    // is refused once it is not the first character.
    const Row rows[] = {{"-1a2", "-12"}, {"3456", "-123"}, {"\b\b", "-1"}, {"-9", "-19"}};
    for (const Row& r : rows) {
        InputField::Type(r.typed);
        EXPECT_EQ(field.text(), r.text) << r.typed;
    }
    EXPECT_EQ(field.textComponent->text(), "-19");
    EXPECT_FALSE(field.placeholder->enabled());

    // A press elsewhere ends editing.
    Box(canvasObject, "elsewhere", {500, 500, 100, 100})->AddComponent<Button>();
    Tap({550, 550});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-19"});
    // Return ends editing too.
    Tap({50, 50});
    // Three backspaces remove "-19" before the newline ends editing, so the empty text is reported
    // too and the placeholder returns.
    InputField::Type("\b\b\b\n");
    EXPECT_EQ(ended, (std::vector<std::string>{"-19", ""}));
    EXPECT_TRUE(field.placeholder->enabled());
}

TEST_F(UiTest, DropdownsShowTheirOptionsAndChooseOne) {
    GameObject* go = Box(canvasObject, "language", {100, 1000, 400, 80});
    auto& dropdown = go->AddComponent<Dropdown>();
    GameObject* caption = Box(go, "caption", {0, 0, 400, 80}, false);
    dropdown.captionText = &caption->AddComponent<Text>();
    // The first option becomes the caption without a choice being made.
    dropdown.AddOptions({"English", "Deutsch", "Français"});
    std::vector<int> chosen;
    dropdown.onValueChanged.Register("log", [&](int v) { chosen.push_back(v); });
    EXPECT_EQ(dropdown.captionText->text(), "English");

    Tap(CentreOf(go));
    ASSERT_TRUE(dropdown.isExpanded());
    // Items count from 0, so 1 is "Deutsch", and the same index is what onValueChanged reports.
    GameObject* second = dropdown.listItem(1);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(CentreOf(second).y, 1000);  // the list opens below the box
    Tap(CentreOf(second));
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(dropdown.captionText->text(), "Deutsch");
    Step();
    EXPECT_FALSE(dropdown.isExpanded());

    // A tap outside closes the list and reaches nothing below it.
    int clicks = 0;
    Box(canvasObject, "behind", {0, 0, 1000, 500})->AddComponent<Button>().onClick.Register("count", [&] { ++clicks; });
    Tap(CentreOf(go));
    ASSERT_TRUE(dropdown.isExpanded());
    // This point lies inside the button behind, yet the open list takes the tap: it closes, the
    // button gets no click and no choice is logged.
    Tap({500, 100});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
