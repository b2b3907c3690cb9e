/*
 * Builds the daily tasks' interface on the board: an icon tile in the right column, a popup with
 * task rows and a weekly reward track, and a popup that announces new tasks. Each builder makes
 * the objects and stores pointers to them in its view's fields; counts, countdowns and reward
 * pictures are left blank for later code to fill. BuildDailyTasks makes the icon first, then lists
 * the two popups with the GameplayUIManager on the screen's parent, and at the end joins all three
 * in a DailyTaskBoardViews. Without that manager it stops after the icon, which is built hidden.
 */
#include "scenes/gameplay/BuildDailyTasks.hpp"

#include <string>

#include "board/ui/BoardIconPanel.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "orders/ui/DailyTaskAnnouncementView.hpp"
#include "orders/ui/DailyTaskBoardViews.hpp"
#include "orders/ui/DailyTaskIcon.hpp"
#include "orders/ui/DailyTaskItemView.hpp"
#include "orders/ui/DailyTaskView.hpp"
#include "orders/ui/WeeklyRewardSlotView.hpp"
#include "orders/ui/WeeklyRewardView.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/ViewAnimations.hpp"

namespace dunmere::scenes::gameplay {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using namespace orders::ui;

constexpr const char* INK = global::POPUP_INK;
constexpr const char* GREEN = "#5DBB4A";
constexpr const char* TRACK = "#D8C7A4";
// Taken from the icon panel, so this tile keeps the size of its neighbours if the panel's tiles
// change.
constexpr Vec2 ICON_SIZE = board::ui::BoardIconPanel::TILE_SIZE;
// The countdown's size: it stays readable on the smallest phones.
constexpr float TIMER_FONT = 24;
// The popup's rows: at least as many as the largest set has tasks.
constexpr int TASK_ROWS = 5;
// The distance from one row's top to the next: a row is 12 units lower than this, and the list's
// spacing of 12 makes up the rest.
constexpr float ROW_HEIGHT = 150;
constexpr int WEEKLY_SLOTS = 5;

// Turns a method into a click handler that holds a Ref to the view and does nothing when the Ref
// yields null. V is deduced from both arguments, so they must name the same class. For a method
// inherited from BaseView the caller has to write Call<frame::ui::BaseView>, since
// &DailyTaskView::Hide would be a pointer to a BaseView member and the deduction would clash.
template <typename V> std::function<void()> Call(V& view, void (V::*method)()) {
    engine::Ref<V> self(&view);
    return [self, method] {
        if (V* v = self.Get()) (v->*method)();
    };
}

engine::ui::Text& Words(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                        const std::string& text = "", const std::string& colour = INK) {
    auto& label = AddLine(parent, anchor, position, size, fontSize, colour);
    label.SetText(text);
    return label;
}

frame::ui::RectFillBar& Bar(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            const std::string& colour) {
    return AddFillBar(parent, name, anchor, position, size, TRACK, colour);
}

// Lays the reward out as two squares side by side, the picture on the left and the amount on the
// right. With side 70 the object is 140 x 70, the picture is 63 across and centred 35 from the
// left edge, and the amount has font size 28.
economy::ui::RewardView& Reward(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float side) {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, {side * 2, side});
    auto& view = g->AddComponent<economy::ui::RewardView>();
    view._rewardImage = &AddPicture(*g, {0, 0.5f}, {side / 2, 0}, {side * 0.9f, side * 0.9f}, "#FFFFFF");
    view._rewardText = &Words(*g, {1, 0.5f}, {-side / 2, 0}, {side, side}, side * 0.4f);
    return view;
}

// Puts the amount under the picture, in a label wider than the object so that longer numbers fit.
// With side 90 the picture is 72 across and raised 7.2, and the label is 126 wide, so it reaches
// 18 units past each side; neighbours need that room.
economy::ui::DynamicRewardView& DynamicReward(engine::GameObject& parent, const std::string& name, Vec2 anchor,
                                              Vec2 position, float side) {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, {side, side});
    auto& view = g->AddComponent<economy::ui::DynamicRewardView>();
    view._rewardImage = &AddPicture(*g, {0.5f, 0.5f}, {0, side * 0.08f}, {side * 0.8f, side * 0.8f}, "#FFFFFF");
    view._rewardText = &Words(*g, {0.5f, 0}, {0, side * 0.1f}, {side * 1.4f, side * 0.36f}, side * 0.3f);
    view._rewardText.Get()->bold = true;
    return view;
}

// The icon: a tile of the board's icon panel: the calendar, the count with its bar, the final reward and the
// countdown; the claimable look puts a claim button over it, the next-set look a tick and the wait.
DailyTaskIcon* BuildIcon(board::ui::GamePlayView& screen) {
    engine::GameObject* column = screen.rightPanelParent.Get();
    if (!column) return nullptr;
    const float w = ICON_SIZE.x, h = ICON_SIZE.y;
    engine::GameObject* g = engine::ui::CreateUIObject(column, "DailyTaskIcon");
    RectTransform::Of(*g)->SetSizeDelta(ICON_SIZE);
    auto& icon = g->AddComponent<DailyTaskIcon>();
    screen.dailyTaskIcon = g;
    // The button covers the whole tile and is made first, so it lies behind the rest. The pictures
    // and texts over it take no touches, so a click anywhere on the tile reaches it.
    AddButton(*g, "Open", "", {0.5f, 0.5f}, {0, 0}, ICON_SIZE, "#FFF3D6", Call(icon, &DailyTaskIcon::OnClick));
    AddPicture(*g, {0, 1}, {26, -24}, {40, 40}, "#FFFFFF", "emoji:📅");
    icon.taskStatsText = &Words(*g, {0.5f, 1}, {6, -22}, {64, 34}, 28);
    icon.taskStatsText.Get()->bold = true;
    icon.rewardView = &DynamicReward(*g, "FinalReward", {1, 1}, {-22, -22}, 40);
    icon.fillBar = &Bar(*g, "Bar", {0.5f, 0}, {0, 34}, {w - 16, 10}, "#7CC26B");

    // "Running" and "Next" are two layers over the full tile with their countdowns in the same
    // rectangle, so just one of them should be active at a time. The tile starts with "Running".
    engine::GameObject* running = UiChild(*g, "Running", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    icon.currentActiveGO = running;
    icon._timerText = &Words(*running, {0.5f, 0}, {0, 14}, {w - 8, 26}, TIMER_FONT);
    engine::GameObject* next = UiChild(*g, "Next", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    icon.nextTaskGO = next;
    AddPicture(*next, {1, 1}, {-22, -22}, {36, 36}, "#FFFFFF", "emoji:✅");
    icon.nextTaskTimerText = &Words(*next, {0.5f, 0}, {0, 14}, {w - 8, 26}, TIMER_FONT);
    next->SetActive(false);

    // Made last and as large as the tile, so while it is active it covers the "Open" button and
    // takes its clicks.
    auto& claim = AddButton(*g, "Claim", "Claim", {0.5f, 0.5f}, {0, 0}, {w, h}, GREEN,
                            Call(icon, &DailyTaskIcon::OnClaimButtonClick));
    icon.finalRewardClaimGO = &claim.gameObject();
    claim.gameObject().SetActive(false);
    // Nothing shows it until the daily tasks are unlocked and the board's views are ready.
    g->SetActive(false);
    // The icon is a component of an object in the column, so the pointer stays good after this
    // function returns, for as long as that object lives.
    return &icon;
}

// Builds one task row from three full-size layers: the running look, the claimed look and the
// progress bar's own layer. The two looks hold separate copies of the picture, text, reward and
// weekly points at the same places, so switching the row's state means switching layers. A change
// to one look's layout has to be repeated in the other.
DailyTaskItemView& BuildRow(engine::GameObject& content, int index) {
    engine::GameObject* g = engine::ui::CreateUIObject(&content, "Task" + std::to_string(index + 1));
    RectTransform::Of(*g)->SetSizeDelta({880, ROW_HEIGHT - 12});
    auto& row = g->AddComponent<DailyTaskItemView>();
    // The group covers the whole row, so its layers can be faded together through one alpha.
    row._cg = &g->AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* running = FullScreen(*g, "Running");
    AddImage(*running, "#FFF8EC", "panel.png").raycastTarget = false;
    row.runningState = running;
    engine::GameObject* claimed = FullScreen(*g, "Claimed");
    AddImage(*claimed, "#DCEFD3", "panel.png").raycastTarget = false;
    row.claimedState = claimed;
    claimed->SetActive(false);
    // Made after both backgrounds, so the bar is drawn over whichever of them is active.
    engine::GameObject* content2 = FullScreen(*g, "Content");
    row.taskPerent = content2;

    // The running look's content lives on its background, the claimed look's on its own.
    row._taskImage = &AddPicture(*running, {0, 0.5f}, {70, 0}, {96, 96}, "#FFFFFF");
    // Centred at 370 and 460 wide, the text runs from 140 to 600. That clears the picture, which
    // ends at 118, and the reward, which starts at 700 in the 880 wide row.
    row._taskText = &Words(*running, {0, 1}, {370, -40}, {460, 56}, 40);
    row._rewardView = &Reward(*running, "Reward", {1, 0.5f}, {-110, 10}, 70);
    row.runningWeeklyPointGO = UiChild(*running, "Weekly", {1, 0}, {1, 0}, {-110, 24}, {140, 40});
    row.runningWeeklyPointText = &Words(*row.runningWeeklyPointGO.Get(), {0.5f, 0.5f}, {0, 0}, {140, 40}, 30, "", "#3B7BC4");

    row._taskClaimedImage = &AddPicture(*claimed, {0, 0.5f}, {70, 0}, {96, 96}, "#FFFFFF");
    row._taskClaimedText = &Words(*claimed, {0, 1}, {370, -40}, {460, 56}, 40);
    row._rewardViewClaimed = &Reward(*claimed, "Reward", {1, 0.5f}, {-110, 10}, 70);
    row.claimedWeeklyPointGO = UiChild(*claimed, "Weekly", {1, 0}, {1, 0}, {-110, 24}, {140, 40});
    row.claimedWeeklyPointText = &Words(*row.claimedWeeklyPointGO.Get(), {0.5f, 0.5f}, {0, 0}, {140, 40}, 30, "", "#3B7BC4");
    AddPicture(*claimed, {1, 1}, {-30, -30}, {44, 44}, "#FFFFFF", "emoji:✅");

    engine::GameObject* bar = UiChild(*content2, "Bar", {0, 0}, {0, 0}, {370, 40}, {460, 36});
    AddImage(*bar, TRACK, "panel.png").raycastTarget = false;
    engine::GameObject* fill = FullScreen(*bar, "Fill");
    AddImage(*fill, "#7CC26B").raycastTarget = false;
    // This component sits on the bar but is pointed at the "Fill" child. Its totalWidth repeats
    // the bar's width of 460, so the two numbers must change together.
    auto& perfect = bar->AddComponent<economy::ui::UIPerfectFill>();
    perfect._rectTransform = RectTransform::Of(*fill);
    perfect.totalWidth = 460;
    row.perfectFill = &perfect;
    row._taskProgressText = &Words(*bar, {0.5f, 0.5f}, {0, 0}, {460, 36}, 28);
    // Rows start hidden, so a set with fewer tasks than there are rows leaves no blank ones in the
    // list.
    g->SetActive(false);
    return row;
}

WeeklyRewardView& BuildWeeklyTrack(engine::GameObject& panel) {
    engine::GameObject* g = UiChild(panel, "WeeklyReward", {0.5f, 0}, {0.5f, 0}, {0, 330}, {900, 300});
    AddImage(*g, "#EAD9B5", "panel.png").raycastTarget = false;
    auto& view = g->AddComponent<WeeklyRewardView>();
    Words(*g, {0, 1}, {230, -36}, {420, 56}, 40, "Weekly rewards").bold = true;
    view.timerText = &Words(*g, {1, 1}, {-180, -36}, {320, 56}, 34);
    // Five slots share 860 of the track's 900 units, 172 each, with 20 left at either end. Their
    // centres fall at 106, 278, 450, 622 and 794, and the last slot ends at 880.
    const float slotWidth = 860.f / WEEKLY_SLOTS;
    for (int i = 0; i < WEEKLY_SLOTS; ++i) {
        engine::GameObject* s = UiChild(*g, "Slot" + std::to_string(i + 1), {0, 0}, {0, 0},
                                        {20 + slotWidth * (float(i) + 0.5f), 110}, {slotWidth, 200});
        auto& slot = s->AddComponent<WeeklyRewardSlotView>();
        slot.rewardView = &DynamicReward(*s, "Reward", {0.5f, 1}, {0, -50}, 90);
        // Has the same place and size as the reward above, so the claimed look can stand in for it
        // without shifting the slot.
        engine::GameObject* claimed = UiChild(*s, "Claimed", {0.5f, 1}, {0.5f, 1}, {0, -50}, {90, 90});
        slot.claimedChest = &AddPicture(*claimed, {0.5f, 0.5f}, {0, 0}, {70, 70}, "#FFFFFF");
        slot.claimedChestQuantity = &Words(*claimed, {0.5f, 0}, {0, 6}, {90, 30}, 26);
        AddPicture(*claimed, {1, 1}, {-12, -12}, {36, 36}, "#FFFFFF", "emoji:✅");
        slot.claimedGO = claimed;
        claimed->SetActive(false);
        slot.fillBar = &Bar(*s, "Bar", {0.5f, 0}, {0, 60}, {slotWidth - 8, 26}, "#F0A43A");
        // Shares the bar's position and is made after it, so the numbers are drawn on top of the
        // bar.
        slot.progressText = &Words(*s, {0.5f, 0}, {0, 60}, {slotWidth, 30}, 24);
        slot.levelText = &Words(*s, {0.5f, 0}, {0, 22}, {slotWidth, 36}, 30);
        // Slots are added from left to right, so the list's order is the order on screen.
        view.weeklyRewardSlotViews.emplace_back(&slot);
        s->SetActive(false);
    }
    g->SetActive(false);
    return view;
}

void BuildTaskPopup(DailyTaskView& view) {
    engine::GameObject& panel = global::Popup(view, "Daily Tasks", "", {980, 1560});
    view.blockRayCast = true;
    view.manageQueue = true;
    view._taskSprite = &AddPicture(panel, {0.5f, 1}, {0, -230}, {900, 150}, "#FFFFFF");
    view.taskStatsText = &Words(panel, {0, 1}, {220, -350}, {360, 60}, 42);
    view.taskStatsText.Get()->bold = true;
    view.perfectFill = &Bar(panel, "Progress", {0.5f, 1}, {-180, -410}, {440, 34}, "#7CC26B");
    view._timerText = &Words(panel, {1, 1}, {-250, -350}, {380, 60}, 36);
    // The glow has the reward's centre and is 170 across against its 130, so a ring of 20 units
    // shows around it. It has to be made first to lie behind the reward.
    engine::GameObject* glow = UiChild(panel, "Glow", {1, 1}, {1, 1}, {-110, -400}, {170, 170});
    AddImage(*glow, "#FFD34D80", "circle.png").raycastTarget = false;
    view.glowGO = glow;
    view.rewardView = &DynamicReward(panel, "FinalReward", {1, 1}, {-110, -400}, 130);
    // Fits between the progress bar and the final reward: in the 980 wide panel the bar ends at
    // 530, the button runs from 595 to 765 and the reward starts at 805.
    auto& claim = AddButton(panel, "Claim", "Claim", {1, 1}, {-300, -420}, {170, 64}, GREEN,
                            Call(view, &DailyTaskView::OnClaimButtonClick));
    view.claimButton = &claim.gameObject();
    claim.gameObject().SetActive(false);

    // The window's height is set for five rows and does not follow TASK_ROWS. The rows need 5 x
    // 138 + 4 x 12 = 738 units and the window has 730, so the full list scrolls slightly.
    engine::GameObject* list = UiChild(panel, "Tasks", {0.5f, 1}, {0.5f, 1}, {0, -870}, {900, 5 * ROW_HEIGHT - 20});
    auto& scroll = AddVerticalScroll(*list);
    engine::GameObject* content = scroll.content.Get() ? &scroll.content.Get()->gameObject() : list;
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 12;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    // The layout group places the rows but does not size them, so they keep the 880 x 138 that
    // BuildRow gives them. With control switched on, it would set their sizes itself.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    view.verticalLayoutGroup = &column;
    // Needs both rectangles: the list is the window that stays still, and Content is what moves
    // behind it.
    auto& ensure = list->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*list);
    ensure._content = RectTransform::Of(*content);
    view.scrollRectEnsureVisible = &ensure;
    // Rows are made and listed from top to bottom, so "Task1" is both the first in this list and
    // the first child of Content.
    for (int i = 0; i < TASK_ROWS; ++i) view.sortedTaskViews.emplace_back(&BuildRow(*content, i));

    view.weeklyRewardView = &BuildWeeklyTrack(panel);
    AddButton(panel, "Close", "Close", {0.5f, 0}, {0, 100}, {380, 120}, GREEN,
              Call<frame::ui::BaseView>(view, &frame::ui::BaseView::Hide));
}

void BuildAnnouncement(DailyTaskAnnouncementView& view) {
    engine::GameObject& panel = global::Popup(view, "New daily tasks!",
                                              "Serve, merge and spend energy: finish today's tasks for a big reward.",
                                              {900, 820});
    view.blockRayCast = true;
    AddPicture(panel, {0.5f, 1}, {0, -230}, {150, 150}, "#FFFFFF", "emoji:📅");
    view._timerText = &Words(panel, {0.5f, 0}, {0, 250}, {700, 60}, 40);
    // The handler is the view's own Hide; nothing attached here opens the task popup.
    AddButton(panel, "Go", "Let's go", {0.5f, 0}, {0, 110}, {420, 130}, GREEN,
              Call<frame::ui::BaseView>(view, &frame::ui::BaseView::Hide));
}

}  // namespace

void BuildDailyTasks(board::ui::GamePlayView& screen) {
    DailyTaskIcon* icon = BuildIcon(screen);
    engine::GameObject* root = screen.gameObject().parent();
    // The registry is looked up on the screen's parent, which also becomes the parent of both
    // popups.
    auto* registry = root ? root->GetComponent<board::ui::GameplayUIManager>() : nullptr;
    if (!registry) return;
    // Passing false leaves the popup inactive from the start, so its parts are filled in while it
    // is hidden. AddView also lists it with the registry, the announcement ahead of the task
    // popup.
    auto& announcement = AddView<DailyTaskAnnouncementView>(*root, *registry, "DailyTaskAnnouncementView", false);
    BuildAnnouncement(announcement);
    auto& popup = AddView<DailyTaskView>(*root, *registry, "DailyTaskView", false);
    BuildTaskPopup(popup);
    for (frame::ui::BaseView* view : std::initializer_list<frame::ui::BaseView*>{&announcement, &popup})
        global::AttachViewAnimation(*view, view->gameObject().name());
    // Placed on the parent and not on a popup, since the popups start inactive. The icon may be
    // null here, when the screen has no right column.
    auto& views = root->AddComponent<DailyTaskBoardViews>();
    views.icon = icon;
    views.taskView = &popup;
    views.announcementView = &announcement;
}

}  // namespace dunmere::scenes::gameplay
