// The bubbles of the chat popup, one kind per kind of entry: a character's line (portrait, name and text,
// on the left or the right), the card of the building's next step with its costs and build button, and
// the separator between two steps' conversations. Each is made from its template when its entry is shown.
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "town/story/DialogueData.hpp"

namespace dunmere::engine::ui {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::town::ui {

class ConversationView;
class MetaTaskIcon;
class MetaUpgradeCostView;

class BaseDialogueView : public engine::Component {
public:
    virtual void SetView(const story::DialoguePtr& entry) = 0;
    // Switches the bubble on.
    virtual void Show();

    engine::Ref<ConversationView> conversationView;  // the chat it is shown in

protected:
    bool WantsUpdate() const override { return false; }
};

class TextDialogueView : public BaseDialogueView {
public:
    TextDialogueView();
    // The speaker's portrait (mirrored when the character says so), name and line; an active bubble then
    // grows into place over 0.3 s.
    void SetView(const story::DialoguePtr& entry) override;

    engine::Ref<engine::ui::Image> characterImage;
    engine::Ref<engine::ui::RectTransform> characterFlippable;
    engine::Ref<engine::ui::Text> characterName, dialogueText;
    engine::motion::AnimationCurve scaleCurve;

    // The bubble's size follows its text: the plate is the text's height plus textPadding, and the row
    // is at least minHeight.
    engine::Ref<engine::ui::RectTransform> bubblePlate;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    float textWidth = 600, textPadding = 56, nameHeight = 52, minHeight = 170;

private:
    engine::Routine PopIn();
};

// The card of the building's open step: the costs with what the player holds, and the build button, live
// only when every cost holds. Its build hands the building over to a BuildHandOff.
class RunningMetaTaskDialogueView : public BaseDialogueView {
public:
    void SetView(const story::DialoguePtr& entry) override;
    void OnBuildClick();
    bool CanBuild() const { return canBuild_; }

    engine::Ref<engine::ui::Button> buildButton;
    std::vector<engine::Ref<MetaUpgradeCostView>> upgradeCostViews;
    engine::Ref<BaseBuilding> baseBuilding;

private:
    std::shared_ptr<const story::RunningMetaTaskDialogueData> card_;
    bool canBuild_ = false;
};

class CompletedMetaTaskDialogueView : public BaseDialogueView {
public:
    void SetView(const story::DialoguePtr&) override {}
};

// The way from the card's build button to the paid step, on an object of its own that outlives the chat
// and its bubbles: the chat and the upgrade popup close, 0.2 s later the building's task icon is tapped
// (popup and camera visit), 0.5 s after the card's tap the popup's build button is pressed. It holds only
// the building and its icon, and keeps input locked until the build has started, so no other tap can come
// between; when the building is gone or its popup did not open for it, input and the camera are given back.
class BuildHandOff : public engine::Component {
public:
    static constexpr double ICON_TAP_DELAY = 0.2, BUILD_PRESS_DELAY = 0.5;
    // Starts the hand-off of the building's current step (one at a time: a second start is ignored).
    static BuildHandOff* Start(BaseBuilding& building);
    static bool IsRunning();

    engine::Ref<BaseBuilding> building;
    engine::Ref<MetaTaskIcon> icon;

protected:
    void LateUpdate() override;
    bool WantsLateUpdate() const override { return true; }
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Run();
    void Finish(bool buildStarted);
    bool done_ = false;
    static inline engine::Ref<BuildHandOff> running_;
};

}  // namespace dunmere::town::ui
