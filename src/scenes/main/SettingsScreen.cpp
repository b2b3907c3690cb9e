/*
 * Fills three popups from one content file: settings, the give-up question and the rating request.
 * BuildSettings opens the file once and lends its root to the settings and rating builders, while
 * the give-up texts are fixed in code. Each builder lays out its controls, stores pointers to the
 * changeable ones in the view's fields and binds presses to the view's member functions. Names,
 * ids, switch states and the version text are not set here, so the views have to fill them in.
 */
#include "scenes/main/SettingsScreen.hpp"

#include "data/ContentReader.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/ReconfirmationView.hpp"
#include "frame/ui/SettingToggleView.hpp"
#include "frame/ui/SettingsView.hpp"
#include "frame/ui/anim/ButtonClickAnimation.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/ViewAnimations.hpp"
#include "services/ui/RateUsView.hpp"

namespace dunmere::scenes::main {

namespace {
using engine::ui::RectTransform;
using frame::ui::SettingsView;

// One pair of plate colours shared by all the switches. These values hold unless the content file
// gives onColour or offColour.
struct Colours {
    std::string on = "#3C8C45", off = "#9A8F80";
};

// Turns a member function of the view into a plain callback. It captures a Ref and not the bare
// reference, and tests it at each press, so a press after the view is gone is ignored. The lambda
// stays copyable, which SwitchRow needs because it uses the same callback twice.
std::function<void()> Call(SettingsView& view, void (SettingsView::*action)()) {
    engine::Ref<SettingsView> self(&view);
    return [self, action] {
        if (auto* v = self.Get()) (v->*action)();
    };
}

// A row with its label on the left and the switch on the right: two plates, one drawn at a time.
frame::ui::SettingToggleView& SwitchRow(engine::GameObject& panel, const std::string& label, float y,
                                        const Colours& colours, std::function<void()> onClick) {
    engine::GameObject* row = UiChild(panel, label + "Row", {0.5f, 1}, {0.5f, 1}, {0, y}, {760, 110});
    // In the 760 wide row the label covers 10 to 430 and the switch 530 to 750, so a longer label
    // has about 100 to grow into.
    engine::GameObject* text = UiChild(*row, "Label", {0, 0.5f}, {0, 0.5f}, {220, 0}, {420, 100});
    AddLabel(*text, label, 50, global::POPUP_INK).alignment = engine::TextAlign::MiddleLeft;
    auto& toggle = row->AddComponent<frame::ui::SettingToggleView>();
    // Both plates lie on the same spot and run the same action, so the action is not told which
    // one was pressed. The first button takes a copy of the callback and the second the moved
    // original; the other way round, the first use would leave the second plate with an emptied
    // function.
    auto& on = AddButton(*row, "On", "ON", {1, 0.5f}, {-120, 0}, {220, 96}, colours.on, onClick);
    auto& off = AddButton(*row, "Off", "OFF", {1, 0.5f}, {-120, 0}, {220, 96}, colours.off, std::move(onClick));
    // Both plates are still active at this point; choosing the one to show is left to the toggle
    // component.
    toggle.onButton = &on.gameObject();
    toggle.offButton = &off.gameObject();
    return toggle;
}

// Positions count up from the panel's bottom edge. The RectTransform is returned for callers that
// store the button in the view; the others drop it.
RectTransform* SmallButton(engine::GameObject& panel, const std::string& name, const std::string& label, engine::Vec2 at,
                           std::function<void()> onClick) {
    auto& b = AddButton(panel, name, label, {0.5f, 0}, at, {340, 100}, "#6F8FA8", std::move(onClick));
    b.gameObject().AddComponent<frame::ui::anim::ButtonClickAnimation>();
    b.gameObject().GetComponentInChildren<engine::ui::Text>(true)->fontSize = 40;
    return RectTransform::Of(b.gameObject());
}

void BuildSettingsView(SettingsView& view, const data::ContentValue& json) {
    json.ReadMember("appVersion", view.appVersion);
    json.ReadMember("supportMail", view.supportMail);
    json.ReadMember("storePageUrl", view.storePageUrl);
    json.ReadMember("privacyPolicyUrl", view.privacyPolicyUrl);
    Colours colours;
    json.ReadMember("onColour", colours.on);
    json.ReadMember("offColour", colours.off);
    // Used when the file names no limit; a limit from the file is read against the bounds 1 and
    // 64.
    int nameLimit = 16;
    json.ReadBounded("nameCharacterLimit", nameLimit, 1, 64);

    engine::GameObject& panel = global::Popup(view, "Settings", "", {940, 1560});
    AddButton(panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#B3362E", [self = engine::Ref<SettingsView>(&view)] {
        if (auto* v = self.Get()) v->Hide();
    });

    // The name, with the field that edits it in its place.
    engine::GameObject* nameRow = UiChild(panel, "NameRow", {0.5f, 1}, {0.5f, 1}, {0, -210}, {760, 100});
    // The name and its edit field share the left 520 of the row, one shown in place of the other.
    // The Edit button starts at 550 and belongs to the row, so hiding the field does not hide it.
    engine::GameObject* nameText = UiChild(*nameRow, "Name", {0, 0.5f}, {0, 0.5f}, {260, 0}, {520, 100});
    view.usernameText = &AddLabel(*nameText, "", 54, global::POPUP_INK);
    view.usernameText->bold = true;
    view.usernameText->alignment = engine::TextAlign::MiddleLeft;
    engine::GameObject* field = UiChild(*nameRow, "NameField", {0, 0.5f}, {0, 0.5f}, {260, 0}, {520, 96});
    AddArt(*field, "#FFFFFF", look::PILL);
    auto& input = field->AddComponent<engine::ui::InputField>();
    input.characterLimit = nameLimit;
    // Stretched over the field with 30 taken off the width, which leaves 15 free at each end.
    engine::GameObject* fieldText = UiChild(*field, "Text", {0, 0}, {1, 1}, {0, 0}, {-30, 0});
    auto& shown = AddLabel(*fieldText, "", 50, global::POPUP_INK);
    shown.alignment = engine::TextAlign::MiddleLeft;
    input.textComponent = &shown;
    // This event passes the text along, so Call's callback without arguments does not fit. The
    // text is ignored here, and the view can reach the field through usernameInputField.
    engine::Ref<SettingsView> self(&view);
    input.onEndEdit.Register(field, "end", [self](const std::string&) {
        if (auto* v = self.Get()) v->OnUsernameChange();
    });
    // The popup opens with the name as plain text; the field waits hidden until the name is
    // edited.
    field->SetActive(false);
    view.usernameInputField = &input;
    AddButton(*nameRow, "Edit", "Edit", {1, 0.5f}, {-110, 0}, {200, 90}, "#6F8FA8", Call(view, &SettingsView::OnEditUsernameClick));

    engine::GameObject* id = UiChild(panel, "UserId", {0.5f, 1}, {0.5f, 1}, {0, -300}, {760, 60});
    view.userIdText = &AddLabel(*id, "", 36, global::POPUP_INK);

    // Rows are 110 high and 120 apart. The last ends 835 below the top, which is 725 above the
    // bottom of the 1560 high panel, while the buttons below reach up to 610. A fifth row at -900
    // would end at 605 and run into them.
    view.toggleViewSfx = &SwitchRow(panel, "Sound", -420, colours, Call(view, &SettingsView::OnSFXClick));
    view.toggleViewMusic = &SwitchRow(panel, "Music", -540, colours, Call(view, &SettingsView::OnMusicClick));
    view.toggleNotification = &SwitchRow(panel, "Notifications", -660, colours, Call(view, &SettingsView::OnNotificationClick));
    view.toogleHaptic = &SwitchRow(panel, "Vibration", -780, colours, Call(view, &SettingsView::OnHapticClick));

    SmallButton(panel, "Help", "Help", {-190, 560}, Call(view, &SettingsView::OnHelpClick));
    SmallButton(panel, "RateUs", "Rate Us", {190, 560}, Call(view, &SettingsView::OnRateUsClick));
    SmallButton(panel, "Privacy", "Privacy", {-190, 440}, Call(view, &SettingsView::OnPrivacyPolicyClick));
    // From here on the view keeps each button's transform, so it can still address these four
    // after the build.
    view.languageBtnTransform = SmallButton(panel, "Language", "Language", {190, 440}, Call(view, &SettingsView::OnLanguageChangeClick));
    view.saveProgressBtnTransform = SmallButton(panel, "SaveProgress", "Save Progress", {-190, 320}, Call(view, &SettingsView::OnSaveProgressClick));
    view.communityBtnTransform = SmallButton(panel, "Community", "Community", {190, 320}, Call(view, &SettingsView::OnCommunityClick));
    view.moreGamesBtnTransform = SmallButton(panel, "MoreGames", "More Games", {0, 200}, Call(view, &SettingsView::OnMoreGamesClick));

    engine::GameObject* version = UiChild(panel, "Version", {0.5f, 0}, {0.5f, 0}, {0, 90}, {760, 60});
    view.appVersionText = &AddLabel(*version, "", 34, "#8A7A66");
}

// Captions and member functions go in as pairs. Swapping one without the other would make a button
// do the opposite of what it says.
void BuildReconfirmation(frame::ui::ReconfirmationView& view) {
    engine::GameObject& panel = global::Popup(view, "Give Up?", "What you have done here will be lost.");
    global::AddChoices(panel, view, "Give Up", &frame::ui::ReconfirmationView::OnGiveUPClick, "Rethink",
                       &frame::ui::ReconfirmationView::OnRethinkClick);
}

// Reads the same storePageUrl key as the settings popup, because this view keeps the address in a
// field of its own.
void BuildRateUs(services::ui::RateUsView& view, const data::ContentValue& json) {
    json.ReadMember("storePageUrl", view.storePageUrl);
    engine::GameObject& panel =
        global::Popup(view, "Enjoying Dunmere?", "If the town makes you smile,\nplease give us a rating.");
    global::AddChoices(panel, view, "Not Now", &services::ui::RateUsView::OnCloseClick, "Rate Us",
                       &services::ui::RateUsView::OnRateClick);
    global::AttachViewAnimation(view, "RateUsView");
}
}  // namespace

// The result of opening the file is not tested: all three popups are built either way, and the
// second argument says what is lost without it. The file object stays alive until the rating popup
// has read from it.
void BuildSettings(engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    const auto file = data::ContentReader::Open(SETTINGS_CONTENT, "settings open without links");
    auto& settings = AddView<SettingsView>(registryObject, registry, "SettingsView", false);
    BuildSettingsView(settings, file.Root());
    global::AttachViewAnimation(settings, "SettingsView");
    auto& reconfirm = AddView<frame::ui::ReconfirmationView>(registryObject, registry, "ReconfirmationView", false);
    BuildReconfirmation(reconfirm);
    global::AttachViewAnimation(reconfirm, "ReconfirmationView");
    // BuildRateUs attaches its own animation, so unlike the two views above there is no call for
    // it here.
    BuildRateUs(AddView<services::ui::RateUsView>(registryObject, registry, "RateUsView", false), file.Root());
}

}  // namespace dunmere::scenes::main
