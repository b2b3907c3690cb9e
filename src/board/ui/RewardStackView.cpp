/*
 * Presents the saved reward stack as a button and hands its items out to the board. The list is
 * changed first and the view is told afterwards: UpdateRewardStack follows an addition,
 * RemoveRewardInView a removal, and both redraw from the list as it then stands. The back of the
 * vector is the top, so the entry that OnRewardStackClick pops is the one ShowTop displays.
 */
#include "board/ui/RewardStackView.hpp"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "frame/PlayerData.hpp"

namespace dunmere::board::ui {

using engine::motion::Ease;
using engine::motion::Tween;

const std::vector<ItemId>& RewardStackView::RewardStack() { return *board::services::Gameplay().rewardStackData; }

RewardStackView* RewardStackView::Current() {
    auto* registry = GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<GamePlayView>() : nullptr;
    return screen ? screen->gameObject().GetComponentInChildren<RewardStackView>(true) : nullptr;
}

bool RewardStackView::IsShown() const {
    auto* button = RewardStackButton.Get();
    return button && button->gameObject().activeSelf();
}

void RewardStackView::ShowTop() {
    auto* image = RewardImage.Get();
    const auto& stack = RewardStack();
    // back() on an empty vector is undefined, so an empty stack must leave here. With entries A, B
    // and C, the picture is C and the count 3.
    if (!image || stack.empty()) return;
    const auto* sprites = SpriteManager::Instance();
    image->SetSprite(sprites ? sprites->GetItemSprite(stack.back()) : std::string());
    if (auto* count = RewardCountText.Get()) count->SetText(std::to_string(stack.size()));
}

void RewardStackView::Relayout() {
    auto* registry = GameplayUIManager::Instance();
    // Uses the same duration as the button's pop, so the layout and the button move over the same
    // time.
    if (auto* screen = registry ? registry->GetView<GamePlayView>() : nullptr)
        screen->LayoutAdjustAnimation(POP_SECONDS, 0);
}

void RewardStackView::Init() {
    if (RewardStack().empty()) return HideRewardStack();
    // Has to come before the image is switched on, because EnableGiftBox switches it off when it
    // pops the button in.
    EnableGiftBox();
    if (auto* image = RewardImage.Get()) image->gameObject().SetActive(true);
    if (auto* badge = RewardCountGO.Get()) badge->SetActive(true);
    ShowTop();
}

void RewardStackView::EnableGiftBox() {
    auto* button = RewardStackButton.Get();
    if (!button || button->gameObject().activeSelf()) return;
    button->gameObject().SetActive(true);
    // The picture stays off while the empty box pops in; Init or UpdateRewardStack switches it on.
    if (auto* image = RewardImage.Get()) image->gameObject().SetActive(false);
    engine::Transform& t = button->transform();
    Tween::Kill(&t);
    t.localScale = {0, 0, 0};
    // OutBack runs slightly past its end value, so the button grows a little beyond 1 and settles
    // back.
    Tween::Scale(t, 1.f, POP_SECONDS).SetEase(Ease::OutBack);
    Relayout();
}

void RewardStackView::UpdateRewardStack() {
    auto* image = RewardImage.Get();
    if (image) {
        image->gameObject().SetActive(true);
        board::services::PlayWobbleAnimation(image->transform());
    }
    if (auto* badge = RewardCountGO.Get(); badge && !badge->activeSelf()) badge->SetActive(true);
    ShowTop();
    SetAnimator(true);
}

void RewardStackView::RemoveRewardInView() {
    // The entry is already gone from the list here: after a take from 3 entries, this shows the
    // new top and the count 2.
    if (!RewardStack().empty()) {
        ShowTop();
        if (auto* image = RewardImage.Get()) board::services::PlayWobbleAnimation(image->transform());
        return;
    }
    Relayout();
    HideRewardStack();
}

void RewardStackView::HideRewardStack() {
    auto* button = RewardStackButton.Get();
    if (!button) return;
    engine::Transform& t = button->transform();
    Tween::Kill(&t);
    engine::Ref<RewardStackView> self(this);
    // The clean-up waits for the shrink to end, so picture and badge stay visible on the way out.
    // It goes through a Ref because the view may be gone by then.
    auto done = [self] {
        RewardStackView* view = self.Get();
        if (!view) return;
        if (auto* b = view->RewardStackButton.Get()) b->gameObject().SetActive(false);
        if (auto* image = view->RewardImage.Get()) image->SetSprite("");
        if (auto* badge = view->RewardCountGO.Get()) badge->SetActive(false);
    };
    // A button that is already off has nothing to animate, but picture and badge are still reset.
    if (!button->gameObject().activeSelf()) return done();
    t.localScale = {1, 1, 1};
    Tween::Scale(t, 0.f, POP_SECONDS).SetEase(Ease::OutBack).OnComplete(done);
}

void RewardStackView::SetAnimator(bool on) {
    auto* idle = animator.Get();
    if (on && idle && !idle->enabled()) idle->SetEnabled(true);
}

void RewardStackView::SetRewardStackState(bool on) {
    if (auto* button = RewardStackButton.Get()) button->interactable = on;
}

int RewardStackView::GetRewardItemCount(ItemId itemId) {
    const auto& stack = RewardStack();
    return int(std::count(stack.begin(), stack.end(), itemId));
}

bool RewardStackView::IsItemAvailableInRewardStack(ItemId itemId) {
    return GetRewardItemCount(itemId) > 0;
}

// Removes only the unbroken run of unknown entries at the top. With x, y and z unknown, the stack
// A, x, B, y, z becomes A, x, B; x is dealt with once it reaches the top. Without a catalogue no
// entry can be judged, so nothing is dropped.
bool RewardStackView::DropUnknownEntries() {
    const auto* catalogue = ItemDataSOHandler::Instance();
    if (!catalogue) return false;
    const auto& stack = RewardStack();
    // A known top entry returns before Change, so an ordinary tap causes no extra save here.
    if (stack.empty() || catalogue->GetBaseItemDataSO(stack.back())) return false;
    board::services::Gameplay().rewardStackData.Change([&](auto& entries) {
        while (!entries.empty() && !catalogue->GetBaseItemDataSO(entries.back())) {
            spdlog::error("reward stack: the entry {}_{} names no item of the catalogue; it is dropped",
                          entries.back().categoryId, entries.back().tier);
            entries.pop_back();
        }
    });
    board::services::SavePlayerData();
    RemoveRewardInView();
    return true;
}

void RewardStackView::OnRewardStackClick() {
    const auto& stack = RewardStack();
    // The tutorial and the autoplay bot may press the button while it is hidden.
    if (stack.empty()) return;
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    auto* image = RewardImage.Get();
    if (!board || !factory) return;
    // stack is a reference, not a copy, so this second check reads the list after the drop; a
    // stack of nothing but unknown entries ends here.
    if (DropUnknownEntries() && stack.empty()) return;
    const engine::Transform& from = image ? image->transform() : transform();
    Cell* cell = board->TryToGetEmptyCell();
    // The cell is looked for before an item is made, so a full board leaves the stack untouched
    // and creates nothing.
    if (!cell) return board->ShowBoardFullAnimation(from.position());
    // Copied by value, since the entry itself is popped further down.
    const ItemId top = stack.back();
    BaseItem* item = factory->GenerateItemAtSpecificPosition(top, from);
    if (!item) return;
    cell->SetItemData(*item);
    // Popped only once the item exists and has its cell; the early returns above therefore keep
    // the top entry for another tap.
    board::services::Gameplay().rewardStackData.Change([](auto& entries) { entries.pop_back(); });
    if (auto* animations = animation::ItemAnimationHandler::Instance())
        animations->OnItemSpawnFromRewardStack(*item);
    else
        item->SetPosition();
    RemoveRewardInView();
    // Saved after both the cell and the stack have changed, so this save does not fall between the
    // two steps.
    board::services::SavePlayerData();
}

}  // namespace dunmere::board::ui
