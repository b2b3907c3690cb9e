// SettingsView is the settings popup: the player's name (editable), id and the game's version, the four
// switches (sound, music, notifications, haptics) applied and kept at once, the support mail, the store
// page and the privacy page, and four buttons whose features are still to come.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class InputField;
class RectTransform;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::frame::ui {

class SettingToggleView;
class ToastMessageView;

class SettingsView : public BaseView {
public:
    inline static const std::string COMING_SOON = "Coming Soon!";
    // The id of a fresh player record, before the player has one.
    inline static const std::string NO_USER_ID = "NONE";
    inline static const std::string MAIL_SUBJECT = "Dunmere Feedback ";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> usernameText;
    engine::Ref<engine::ui::Text> userIdText;
    engine::Ref<engine::ui::Text> appVersionText;
    engine::Ref<engine::ui::InputField> usernameInputField;
    engine::Ref<engine::ui::RectTransform> moreGamesBtnTransform;
    engine::Ref<engine::ui::RectTransform> communityBtnTransform;
    engine::Ref<engine::ui::RectTransform> saveProgressBtnTransform;
    engine::Ref<engine::ui::RectTransform> languageBtnTransform;
    engine::Ref<SettingToggleView> toggleViewSfx;
    engine::Ref<SettingToggleView> toggleViewMusic;
    engine::Ref<SettingToggleView> toggleNotification;
    engine::Ref<SettingToggleView> toogleHaptic;
    engine::Ref<ToastMessageView> toastMessageView;
    // Content: the game's version and where its links lead.
    std::string appVersion = "0.1";
    std::string supportMail;
    std::string storePageUrl;
    std::string privacyPolicyUrl;

    // The base Init, then the version, the saved name and id (no id line while the player has none), and
    // the town registry's toast view.
    void Init() override;
    // Draws the four switches from the stored settings, then opens as every view does.
    void Show(std::function<void()> callback = {}) override;

    // --- Buttons ---
    void OnEditUsernameClick();
    // The end of the name edit: an empty entry keeps the saved name; the name is saved either way.
    void OnUsernameChange();
    void OnCopyUserIdClick() {}
    void OnSFXClick();
    void OnMusicClick();
    void OnNotificationClick();
    void OnHapticClick();
    // The four features still to come: a "Coming Soon!" toast rises from the button.
    void OnLanguageChangeClick();
    void OnSaveProgressClick();
    void OnCommunityClick();
    void OnMoreGamesClick();
    void OnHelpClick();
    void OnRateUsClick();
    void OnPrivacyPolicyClick();

private:
    void DrawSwitches();
    void ShowUserId(const std::string& userId);
    void ComingSoon(const engine::Ref<engine::ui::RectTransform>& button);
};

}  // namespace dunmere::frame::ui
