// ConversationView is the chat popup of a building's story. Opened after a paid step it reveals the step's
// conversation one tap at a time (or all at once with skip) under the lines the building told before, and
// ends with the card of the building's next step; opened from a story button it shows everything told so
// far at once, for reading back. The list scrolls to each new bubble as it appears.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"
#include "town/story/DialogueData.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::engine {
class Transform;
}

namespace dunmere::engine::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::frame::ui {
class ScrollRectEnsureVisible;
}

namespace dunmere::town {
class BaseBuilding;
}

namespace dunmere::town::ui {

class BaseDialogueView;

class ConversationView : public frame::ui::BaseView {
public:
    // The bubble of one kind of entry, made under the given parent.
    struct DialogueViewData {
        story::DialogueViewType dialogueViewType = story::DialogueViewType::None;
        std::function<BaseDialogueView*(engine::Transform& parent)> dialogueView;
    };

    static constexpr const char* FILE_NAME = "town/story/chat.json";
    static constexpr float DEFAULT_SCROLL_SPEED = 2;  // the way down takes 1/speed s, the way up speed s

    ConversationView() { blockRayCast = true; }

    // Reading back: the told lines and the card of the open step (none for a finished building), with the
    // done buttons from the start; the list goes to its end.
    void Show(BaseBuilding* building, const story::DialogueList& completeDialogueDatas,
              std::shared_ptr<const story::RunningMetaTaskDialogueData> runningTaskDialogueData);
    // After a paid step: the told lines at once, then each of runningDialogues on a tap.
    void Show(BaseBuilding* building, const story::DialogueList& completeDialogueDatas, story::DialogueList runningDialogues);
    using BaseView::Show;

    // The full-screen tap: the next entry, and after the last one the done buttons.
    void OnNextDialogueClick();
    // Every remaining entry, one a frame with input locked, then the done buttons.
    void OnSkipClick();
    // Back to the first line over scrollSpeed seconds, input locked meanwhile.
    void OnMoveToTopClick();
    void OnDoneClick() { Hide(); }

    bool CanAutoFocusOnFirstTask() const { return canAutoFocusOnFirstTask_; }
    void SetCanAutoFocusOnFirstTask(bool on) { canAutoFocusOnFirstTask_ = on; }
    int DialogueIndex() const { return dialogueIndex; }
    bool CanNextDialogueOnTap() const { return canNextDialogueOnTap; }
    // The scroll speed in use: the default while the set one is 0 or below.
    float ScrollSpeed() const { return scrollSpeed > 0 ? scrollSpeed : DEFAULT_SCROLL_SPEED; }
    // Rebuilds the bubbles' layout at once (a bubble growing into place).
    void RebuildLayout();
    // The way back to the first line is offered only once the list has left it: while reading back, with
    // more lines than the chat shows, scrolled away from the top.
    bool CanMoveToTop();

    // The view's scene values ({"scrollSpeed": 2}); a speed of 0 or below is named and the default stays.
    static float ReadScrollSpeed(const data::ContentValue& root);

    engine::Ref<engine::ui::RectTransform> verticalLayout;
    engine::Ref<engine::ui::Text> titleText, buildingLevelStatsText;
    engine::Ref<engine::Transform> contentParent;
    engine::Ref<engine::GameObject> tapToNextButton, skipButton, doneButton, moveTopButton;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float scrollSpeed = DEFAULT_SCROLL_SPEED;
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    std::vector<DialogueViewData> dialogueViewDatas;
    story::DialogueList runningDialoguesDatas;
    std::vector<engine::Ref<BaseDialogueView>> baseDialogueViews;
    int dialogueIndex = 0;
    bool canNextDialogueOnTap = false;

protected:
    void OnViewShowDone() override;
    void OnHideStart() override;
    void OnViewHideDone() override;

private:
    void SetHeader(const BaseBuilding& building);
    void CreateDialogues(const story::DialogueList& entries);
    void CreateDialogue(const story::DialoguePtr& entry);
    void RevealNextDialogue();
    void SetDoneMode();
    void SetTapMode();
    void SetButtons(bool tapMode);
    void RefreshMoveTopButton();
    void OnChatScrolled(engine::Vec2 normalizedPosition);
    engine::Routine ScrollToBottom();
    engine::Routine SkipDialogues();
    engine::Routine MoveToTop();
    engine::Routine ScrollTowards(float end, float rate);

    bool canAutoFocusOnFirstTask_ = false;
    engine::RoutineHandle scrolling_;
};

}  // namespace dunmere::town::ui
