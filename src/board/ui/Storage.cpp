/*
 * Passes the storage button's events on to shared managers and keeps the count badge current. A
 * missing manager or scene reference skips its own step only: a drop still clears the selection
 * when there is no rule manager. The component takes no per-frame update, so after Start the
 * number changes only through SetItemCount.
 */
#include "board/ui/Storage.hpp"

#include <string>

#include "board/BoardServices.hpp"
#include "board/rules/RuleManager.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::board::ui {

void Storage::Start() {
    if (auto* storage = board::storage::StorageManager::Instance()) SetItemCount(storage->GetTotalItemCount());
}

void Storage::OnItemDrop(BaseItem& pickedItem) {
    services::ResetSelectionFrame(true);
    if (auto* rules = rules::RuleManager::Instance()) rules->CheckForRuleForStorage(pickedItem);
}

void Storage::OnStorageClick() {
    auto* views = frame::ui::MainUIManager::Instance();
    if (auto* view = views ? views->GetView<StorageView>() : nullptr) view->Show();
}

void Storage::SetItemCount(int storageItemCount) {
    if (auto* text = itemCountText.Get()) text->SetText(std::to_string(storageItemCount));
    if (auto* badge = itemCountBadge.Get()) badge->SetActive(storageItemCount > 0);
}

void Storage::PlayPunchAnimation() {
    using engine::motion::Tween;
    // The completion callback can run after the button is gone, so it holds a Ref and tests it.
    engine::Ref<engine::Transform> self(&transform());
    // Kill comes first so that two punches do not drive the scale together. The closing tween goes
    // to a fixed 1, which also corrects a scale left off by a punch cut short.
    Tween::Kill(&transform());
    Tween::PunchScale(transform(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY).OnComplete([self] {
        if (auto* t = self.Get()) Tween::Scale(*t, 1.f, SETTLE_SECONDS);
    });
}

}  // namespace dunmere::board::ui
