/*
 * Fills a scrolling list with dialogue bubbles, all at once or one by one from
 * runningDialoguesDatas, where dialogueIndex is the next entry to reveal. Both Show overloads set
 * the header, create the told lines and choose the buttons before BaseView::Show opens the view.
 * canNextDialogueOnTap holds the mode: while it is true, taps and skip reveal entries, and while
 * it is false the list can offer the way back to the top. The scrolls share the handle scrolling_,
 * so a new one stops the last. Hiding destroys the bubbles at its start and may continue the town
 * flow at its end.
 */
#include "town/ui/ConversationView.hpp"

#include <fmt/format.h>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Time.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/ui/DialogueViews.hpp"

namespace dunmere::town::ui {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}
constexpr float READ_BACK_SCROLL_TIME = 0.5f;
}  // namespace

float ConversationView::ReadScrollSpeed(const data::ContentValue& root) {
    float speed = DEFAULT_SCROLL_SPEED;
    const data::ContentValue value = root["scrollSpeed"];
    if (!value.Read(speed)) return DEFAULT_SCROLL_SPEED;
    // Written as a negation so that a NaN, which fails every comparison, is refused along with 0
    // and negative numbers.
    if (!(speed > 0)) {
        // The scroll routines divide by it and multiply by it: 0 would never arrive, below 0 run away.
        value.Error(fmt::format("a scroll speed must be above 0; {} is used", DEFAULT_SCROLL_SPEED));
        return DEFAULT_SCROLL_SPEED;
    }
    return speed;
}

// Resets dialogueIndex too, so a chat opened again starts from the first running entry. The stored
// level counts from 0: level 2 of a maximum of 5 reads "Level 3/5". A building without a player
// record gets its stats line hidden.
void ConversationView::SetHeader(const BaseBuilding& building) {
    dialogueIndex = 0;
    if (auto* title = titleText.Get()) title->SetText(building.BuildingName());
    if (auto* line = buildingLevelStatsText.Get()) {
        const BuildingPlayerData* record = building.PlayerData();
        line->gameObject().SetActive(building.BuildingStatsText() && record);
        if (record) line->SetText(fmt::format("Level {}/{}", record->level + 1, building.MaxUpgradeLevel()));
    }
}

void ConversationView::Show(BaseBuilding* building, const story::DialogueList& completeDialogueDatas,
                            std::shared_ptr<const story::RunningMetaTaskDialogueData> runningTaskDialogueData) {
    if (!building) return;
    SetHeader(*building);
    CreateDialogues(completeDialogueDatas);
    if (runningTaskDialogueData) CreateDialogue(runningTaskDialogueData);
    SetDoneMode();
    BaseView::Show();
    if (auto* scroll = scrollRectEnsureVisible.Get()) {
        // The new bubbles have to be laid out before the scroll, or it would aim at positions that
        // do not yet take them into account.
        RebuildLayout();
        scroll->ScrollToLast(READ_BACK_SCROLL_TIME);
    }
}

void ConversationView::Show(BaseBuilding* building, const story::DialogueList& completeDialogueDatas,
                            story::DialogueList runningDialogues) {
    if (!building) return;
    SetHeader(*building);
    // Stored before the view opens, because OnViewShowDone reveals the first of these entries
    // without waiting for a tap.
    runningDialoguesDatas = std::move(runningDialogues);
    CreateDialogues(completeDialogueDatas);
    SetTapMode();
    BaseView::Show();
}

void ConversationView::OnViewShowDone() {
    BaseView::OnViewShowDone();
    // The mode is tested as well as the index: if skip was pressed while the view was opening,
    // SkipDialogues already does the revealing.
    if (canNextDialogueOnTap && dialogueIndex < int(runningDialoguesDatas.size())) RevealNextDialogue();
}

void ConversationView::CreateDialogues(const story::DialogueList& entries) {
    for (const story::DialoguePtr& entry : entries) CreateDialogue(entry);
}

// Picks the bubble maker by the entry's view type; the first match in dialogueViewDatas wins. A
// null entry, a type with no maker or a maker that returns null adds no bubble and raises no
// error.
void ConversationView::CreateDialogue(const story::DialoguePtr& entry) {
    engine::Transform* parent = contentParent.Get();
    if (!entry || !parent) return;
    const story::DialogueViewType type = entry->GetDialogueViewType();
    const auto found = std::find_if(dialogueViewDatas.begin(), dialogueViewDatas.end(),
                                    [type](const DialogueViewData& d) { return d.dialogueViewType == type; });
    if (found == dialogueViewDatas.end() || !found->dialogueView) return;
    BaseDialogueView* bubble = found->dialogueView(*parent);
    if (!bubble) return;
    // Set before SetView, which may start the bubble's growth, and that growth asks this chat to
    // rebuild its layout.
    bubble->conversationView = this;
    bubble->SetView(entry);
    bubble->Show();
    baseDialogueViews.emplace_back(bubble);
}

void ConversationView::RevealNextDialogue() {
    if (dialogueIndex >= int(runningDialoguesDatas.size())) return;
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::StorylineTap);
    CreateDialogue(runningDialoguesDatas[size_t(dialogueIndex)]);
    // The index moves on even when CreateDialogue made no bubble, so an entry that cannot be shown
    // costs one tap and does not hold up the taps or the skip loop.
    ++dialogueIndex;
    // Two scrolls running together would both write the list's position, so the earlier one ends
    // here.
    if (scrolling_) StopRoutine(scrolling_);
    scrolling_ = StartRoutine(ScrollToBottom());
}

// With three running entries the first appears as the view finishes opening, two taps reveal the
// others, and the third tap brings the done button.
void ConversationView::OnNextDialogueClick() {
    if (!canNextDialogueOnTap) return;
    if (dialogueIndex < int(runningDialoguesDatas.size())) RevealNextDialogue();
    else SetDoneMode();
}

void ConversationView::OnSkipClick() {
    if (!canNextDialogueOnTap) return;
    SetActive(skipButton, false);
    // Lowered before the routine starts, so that a tap or a second skip press returns early while
    // the entries are being revealed.
    canNextDialogueOnTap = false;
    StartRoutine(SkipDialogues());
}

engine::Routine ConversationView::SkipDialogues() {
    frame::EventSystemHelper::DisableInput();
    while (dialogueIndex < int(runningDialoguesDatas.size())) {
        co_await engine::NextFrame{};
        // The list may have been emptied by OnHideStart during the wait; RevealNextDialogue tests
        // the index again before it reads an entry.
        RevealNextDialogue();
    }
    frame::EventSystemHelper::EnableInput();
    SetDoneMode();
}

void ConversationView::OnMoveToTopClick() {
    if (scrolling_) StopRoutine(scrolling_);
    scrolling_ = StartRoutine(MoveToTop());
}

engine::Routine ConversationView::MoveToTop() {
    frame::EventSystemHelper::DisableInput();
    // Position 1 is the top and 0 the bottom. The rate is the inverse of the speed: at speed 2, t
    // grows by 0.5 a second and the way up takes about 2 s, while ScrollToBottom uses rate 2 and
    // takes about 0.5 s.
    co_await ScrollTowards(1, 1 / ScrollSpeed());
    frame::EventSystemHelper::EnableInput();
}

engine::Routine ConversationView::ScrollToBottom() { co_await ScrollTowards(0, ScrollSpeed()); }

engine::Routine ConversationView::ScrollTowards(float end, float rate) {
    // Each frame the list closes the fraction t of what is left, t growing by rate per second; it rests
    // on the frame after t reached 1.
    float t = 0;
    while (t < 1) {
        // Going from 1 to 0 at rate 2 with frames of 0.125 s, t runs 0.25, 0.5, 0.75, 1 and the
        // position 0.75, 0.375, 0.094, 0. The clamp makes the last step land on the end even when
        // t passes 1.
        t += float(engine::Time::deltaTime) * rate;
        if (auto* scroll = scrollRect.Get())
            scroll->SetVerticalNormalizedPosition(engine::Lerp(scroll->verticalNormalizedPosition(), end, engine::Clamp01(t)));
        co_await engine::NextFrame{};
    }
    scrolling_ = {};
}

void ConversationView::RebuildLayout() {
    if (auto* layout = verticalLayout.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void ConversationView::SetDoneMode() { SetButtons(false); }
void ConversationView::SetTapMode() { SetButtons(true); }

void ConversationView::SetButtons(bool tapMode) {
    SetActive(tapToNextButton, tapMode);
    SetActive(skipButton, tapMode);
    SetActive(doneButton, !tapMode);
    canNextDialogueOnTap = tapMode;
    if (auto* scroll = scrollRect.Get()) scroll->onValueChanged.Register(this, &ConversationView::OnChatScrolled);
    // Has to follow the change of canNextDialogueOnTap, which CanMoveToTop reads; a change of mode
    // alone does not scroll the list, so the button is refreshed here.
    RefreshMoveTopButton();
}

bool ConversationView::CanMoveToTop() {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (canNextDialogueOnTap || !scroll || !scroll->content) return false;
    // A scroll rect without a viewport of its own is measured by its own rectangle.
    engine::ui::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : engine::ui::RectTransform::Of(scroll->gameObject());
    if (!view) return false;
    constexpr float SLACK = 1;  // canvas units: a list that fits to a rounding has nothing to scroll
    const bool longerThanTheChat = scroll->content->rect().height > view->rect().height + SLACK;
    // Content 900 high in a view of 600 passes, while 600.5 does not. A position of 0.9995 already
    // counts as the top, so small float errors there do not bring the button up.
    return longerThanTheChat && scroll->verticalNormalizedPosition() < 0.999f;
}

void ConversationView::RefreshMoveTopButton() { SetActive(moveTopButton, CanMoveToTop()); }

void ConversationView::OnChatScrolled(engine::Vec2) { RefreshMoveTopButton(); }

void ConversationView::OnHideStart() {
    BaseView::OnHideStart();
    for (auto& bubble : baseDialogueViews)
        if (BaseDialogueView* b = bubble.Get()) b->gameObject().Destroy();
    baseDialogueViews.clear();
    runningDialoguesDatas.clear();
}

void ConversationView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    canNextDialogueOnTap = false;
    if (!canAutoFocusOnFirstTask_) return;
    // Cleared before the call, so the permission serves one closing and has to be given again for
    // the next.
    canAutoFocusOnFirstTask_ = false;
    // The paid step's flow goes on: the unlock sequence or the visit to the next task, once no view is open.
    if (auto* areas = AreaManager::Instance()) areas->ContinueTownFlow();
}

}  // namespace dunmere::town::ui
