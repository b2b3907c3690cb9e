/*
 * Fills the popup from the player record and the stored settings, and turns its clicks into
 * changes to them. A switch click writes the opposite of the current setting to the manager that
 * holds it, then reads the setting back to draw the toggle, so the drawing follows the stored
 * state and not the click. A name edit swaps the name text for the input field, and swaps them
 * back when it ends and the record is saved. The buttons without a feature share one path that
 * asks the toast view to float a message.
 */
#include "frame/ui/SettingsView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/SettingToggleView.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame::ui {

namespace {
void Draw(const engine::Ref<SettingToggleView>& toggle, bool on) {
    if (auto* t = toggle.Get()) t->Toggle(on);
}

// Takes the setter as a member pointer, so sound and music share one check for the SoundManager
// instance. Without an instance no setter is called, and the redraw that follows shows whatever
// state is still reported.
void Apply(void (SoundManager::*set)(bool), bool on) {
    if (auto* sound = SoundManager::Instance()) (sound->*set)(on);
}
}  // namespace

void SettingsView::Init() {
    BaseView::Init();
    const frame::PlayerData& player = DataManager::PlayerData();
    if (auto* t = appVersionText.Get()) t->SetText("v" + appVersion);
    if (auto* t = usernameText.Get()) t->SetText(player.userName);
    ShowUserId(player.userId);
    if (auto* views = MainUIManager::Instance()) toastMessageView = views->GetView<ToastMessageView>();
}

void SettingsView::ShowUserId(const std::string& userId) {
    engine::ui::Text* line = userIdText.Get();
    if (!line) return;
    // A player who has no id yet sees no id line rather than a placeholder.
    const bool known = !userId.empty() && userId != NO_USER_ID;
    // With the id 42 the line reads "USER ID: 42"; with an empty id or NONE it is cleared and its
    // object switched off.
    line->SetText(known ? "USER ID: " + userId : "");
    line->gameObject().SetActive(known);
}

void SettingsView::Show(std::function<void()> callback) {
    // Read again at each opening, because the settings are held outside this view and can change
    // between two showings.
    DrawSwitches();
    BaseView::Show(std::move(callback));
}

void SettingsView::DrawSwitches() {
    Draw(toggleViewSfx, SoundManager::IsSoundOn());
    Draw(toggleViewMusic, SoundManager::IsMusicOn());
    Draw(toggleNotification, HomeNeighbours::IsNotificationOn());
    Draw(toogleHaptic, HapticFeedbackManager::IsVibrationOn());
}

void SettingsView::OnEditUsernameClick() {
    engine::ui::InputField* field = usernameInputField.Get();
    engine::ui::Text* name = usernameText.Get();
    // Both parts are needed before anything changes, or the name would be hidden with no field to
    // take its place.
    if (!field || !name) return;
    name->gameObject().SetActive(false);
    field->SetText(name->text());
    field->gameObject().SetActive(true);
    field->ActivateInputField();
}

void SettingsView::OnUsernameChange() {
    engine::ui::InputField* field = usernameInputField.Get();
    if (!field) return;
    frame::PlayerData& player = DataManager::PlayerData();
    // An empty field is refilled from the record first, so the assignment below writes the old
    // name back.
    if (field->text().empty()) field->SetText(player.userName);
    // The name goes into the record and is written by its serializer, whatever characters it holds.
    player.userName = field->text();
    if (engine::ui::Text* name = usernameText.Get()) {
        name->SetText(player.userName);
        name->gameObject().SetActive(true);
    }
    field->gameObject().SetActive(false);
    if (auto* data = DataManager::Instance()) data->SavePlayerData();
}

void SettingsView::OnSFXClick() {
    Apply(&SoundManager::SetSFXVolume, !SoundManager::IsSoundOn());
    Draw(toggleViewSfx, SoundManager::IsSoundOn());
}

void SettingsView::OnMusicClick() {
    Apply(&SoundManager::SetMusicVolume, !SoundManager::IsMusicOn());
    Draw(toggleViewMusic, SoundManager::IsMusicOn());
}

void SettingsView::OnNotificationClick() {
    HomeNeighbours::SetNotificationOn(!HomeNeighbours::IsNotificationOn());
    Draw(toggleNotification, HomeNeighbours::IsNotificationOn());
}

void SettingsView::OnHapticClick() {
    HapticFeedbackManager::SetIsVibrationOn(!HapticFeedbackManager::IsVibrationOn());
    Draw(toogleHaptic, HapticFeedbackManager::IsVibrationOn());
}

void SettingsView::ComingSoon(const engine::Ref<engine::ui::RectTransform>& button) {
    // The registry may map this view before the toast view is added to it: then it is found on first use.
    if (!toastMessageView)
        if (auto* views = MainUIManager::Instance()) toastMessageView = views->GetView<ToastMessageView>();
    ToastMessageView* toasts = toastMessageView.Get();
    if (!toasts || !button) return;
    // The toast is wider than a button: it stands centred on the panel the buttons sit in, and rises into
    // the tapped button's row rather than over the row above it.
    engine::Vec3 at = button->position();
    if (const engine::Transform* panel = button->parent()) at.x = panel->position().x;
    // ShowUIToast adds RiseHeight to the start, so starting that much lower ends the rise at the
    // button's own height: a button at y 2.0 gives a start at 1.4 and an end at 2.0.
    at.y -= ToastMessageView::RiseHeight;
    toasts->ShowUIToast(COMING_SOON, StyleType::Default, at, 0.5f);
}

void SettingsView::OnLanguageChangeClick() { ComingSoon(languageBtnTransform); }
void SettingsView::OnSaveProgressClick() { ComingSoon(saveProgressBtnTransform); }
void SettingsView::OnCommunityClick() { ComingSoon(communityBtnTransform); }
void SettingsView::OnMoreGamesClick() { ComingSoon(moreGamesBtnTransform); }

void SettingsView::OnHelpClick() { platform::Platform::Links().OpenMail(supportMail, MAIL_SUBJECT, ""); }

void SettingsView::OnRateUsClick() {
    Hide();
    platform::Platform::Links().OpenStorePage(storePageUrl);
}

void SettingsView::OnPrivacyPolicyClick() { platform::Platform::Links().OpenUrl(privacyPolicyUrl); }

}  // namespace dunmere::frame::ui
