/*
 * Builds four global views: the terms, the forced update, the optional update and the coming-soon
 * screen. The entry point reads the page links from the settings content, registers each view, and
 * passes it to its own builder, which lays out a shared popup and ties the buttons to the view's
 * methods. Those ties hold weak references, so a click after the view is gone does nothing. The
 * coming-soon screen also gets an animator with three states for its flying saucer.
 */
#include "scenes/global/StartupGateViews.hpp"

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/main/SettingsScreen.hpp"
#include "services/ui/ComingSoonView.hpp"
#include "services/ui/ForceUpdateView.hpp"
#include "services/ui/NudgeUpdateView.hpp"
#include "services/ui/TermsOfServiceView.hpp"

namespace dunmere::scenes::global {

namespace {
constexpr const char* GREEN = "#3C8C45";
constexpr const char* BLUE = "#6F8FA8";

void BuildTerms(services::ui::TermsOfServiceView& view, const std::string& termsPage) {
    view.termsPageUrl = termsPage;
    engine::GameObject& panel = Popup(view, "Welcome to Dunmere",
                                      "Before the first stone is laid, please read and agree to our terms of service "
                                      "and privacy policy.",
                                      {900, 1100});
    AddPicture(panel, {0.5f, 1}, {0, -270}, {200, 200}, "#FFFFFF", "emoji:📜").raycastTarget = false;
    AddButton(panel, "TermsOfService", "Terms of Service", {0.5f, 0}, {0, 400}, {660, 100}, BLUE,
              ViewCall(view, &services::ui::TermsOfServiceView::OnTermsOfServiceClick));
    AddButton(panel, "PrivacyPolicy", "Privacy Policy", {0.5f, 0}, {0, 270}, {660, 100}, BLUE,
              ViewCall(view, &services::ui::TermsOfServiceView::OnPrivacyPolicyClick));
    AddButton(panel, "Agree", "I Agree", {0.5f, 0}, {0, 120}, {460, 130}, GREEN,
              ViewCall(view, &services::ui::TermsOfServiceView::OnAgreeClick));
}

// The popup has a single button and no way to decline, unlike the optional update below, which
// offers "Later" beside it.
void BuildForceUpdate(services::ui::ForceUpdateView& view) {
    engine::GameObject& panel =
        Popup(view, "Update Needed", "This version of Dunmere has retired.\nUpdate the game to keep building your town.");
    AddButton(panel, "Update", "Update", {0.5f, 0}, {0, 110}, {420, 130}, GREEN,
              ViewCall(view, &services::ui::ForceUpdateView::OnUpdateClick));
}

void BuildNudgeUpdate(services::ui::NudgeUpdateView& view) {
    engine::GameObject& panel =
        Popup(view, "New Version", "A fresh version of Dunmere is out,\nwith new things for your town.");
    AddChoiceButtons(panel, "Later", ViewCall(view, &services::ui::NudgeUpdateView::OnCloseClick), "Update",
                     ViewCall(view, &services::ui::NudgeUpdateView::OnUpdateClick));
}

void BuildComingSoon(services::ui::ComingSoonView& view) {
    engine::GameObject& panel = Popup(view, "Coming Soon", "", {860, 900});
    AddButton(panel, "Exit", "X", {1, 1}, {-70, -70}, {100, 100}, "#B3362E",
              ViewCall(view, &services::ui::ComingSoonView::OnExitClick));
    engine::ui::Image& ufo = AddPicture(panel, {0.5f, 1}, {0, -300}, {260, 260}, "#FFFFFF", "emoji:🛸");
    ufo.raycastTarget = false;
    // The message and time labels start empty; the view receives pointers to them and can fill
    // them in when it is shown.
    view.messageText = &AddLabel(*UiChild(panel, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {760, 200}), "", 44,
                                 POPUP_INK);
    view.timeText = &AddLabel(*UiChild(panel, "Time", {0.5f, 0}, {0.5f, 0}, {0, 130}, {760, 110}), "", 56, POPUP_INK);
    view.timeText->bold = true;

    // The saucer drifts in and bobs while the screen is up, and flies off when it closes.
    auto* rect = engine::ui::RectTransform::Of(ufo.gameObject());
    // The resting place is read once, after layout, and every pose is computed from it. Adding to
    // the current position instead would let the saucer wander a little further with each frame.
    const engine::Vec2 home = rect->anchoredPosition();
    engine::Ref<engine::ui::RectTransform> saucer(rect);
    auto& animator = panel.AddComponent<engine::motion::Animator>();
    // Added first because the animator begins with its first state when the panel is switched on.
    // The pose runs from 600 left of home at t = 0 to home itself at t = 1.
    animator.AddState({.name = "UFO_In", .length = 0.4f, .onPose = [saucer, home](float t) {
                           if (auto* r = saucer.Get()) r->SetAnchoredPosition({home.x - 600 * (1 - t), home.y});
                       }});
    // One full sine wave per two-second loop: 16 above home at t = 0.25, 16 below at t = 0.75. It
    // is at home at both ends, so neither the loop nor the arrival before it shows a jump.
    animator.AddState({.name = "UFO_Idle", .length = 2, .loop = true, .onPose = [saucer, home](float t) {
                           if (auto* r = saucer.Get()) r->SetAnchoredPosition({home.x, home.y + 16 * std::sin(t * 6.2832f)});
                       }});
    // The name and length come from the view's own constants, which keeps the state in step with
    // the code that refers to them there.
    animator.AddState({.name = services::ui::ComingSoonView::UFO_OUT, .length = services::ui::ComingSoonView::OUT_SECONDS,
                       .onPose = [saucer, home](float t) {
                           if (auto* r = saucer.Get()) r->SetAnchoredPosition({home.x + 700 * t, home.y + 300 * t});
                       }});
    // Only the arrival moves on by itself, once it has played out. No transition leads to the
    // leaving state, so it has to be played by name through ufoAnimator.
    animator.AddTransition({.from = "UFO_In", .to = "UFO_Idle", .hasExitTime = true});
    view.ufoAnimator = &animator;
}
}  // namespace

void BuildStartupGateViews(engine::GameObject& g, frame::ui::GlobalUIManager& registry) {
    const auto file = data::ContentReader::Open(main::SETTINGS_CONTENT, "the update and terms views open no page");
    std::string storePage, termsPage;
    file.Root().ReadMember("storePageUrl", storePage);
    // The terms view's page is read from the "privacyPolicyUrl" member, and must be read before
    // BuildTerms copies it into the view.
    file.Root().ReadMember("privacyPolicyUrl", termsPage);
    BuildTerms(AddView<services::ui::TermsOfServiceView>(g, registry, "TermsOfServiceView", false), termsPage);
    BuildForceUpdate(AddView<services::ui::ForceUpdateView>(g, registry, "ForceUpdateView", false));
    BuildNudgeUpdate(AddView<services::ui::NudgeUpdateView>(g, registry, "NudgeUpdateView", false));
    BuildComingSoon(AddView<services::ui::ComingSoonView>(g, registry, "ComingSoonView", false));
}

}  // namespace dunmere::scenes::global
