/*
 * Gives the storage tests short ways to reach the storage objects, act on them through fed input
 * and read back the results. The accessors go through the singletons and dereference at once, so a
 * game must be booted to its board before any of them is called. Actions step the game afterwards
 * so that the input takes effect before the caller checks anything.
 */
#include "StorageBoard.hpp"

#include "board/BoardProbe.hpp"
#include "board/ItemFactory.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"

namespace dunmere::board::storage::testing {

StorageManager& Storage() { return *StorageManager::Instance(); }

ui::Storage& StorageButton() {
    auto* screen = ui::GameplayUIManager::Instance()->GetView<ui::GamePlayView>();
    return *screen->storage.Get()->GetComponent<ui::Storage>();
}

ui::StorageView& StorageScreen() { return *frame::ui::MainUIManager::Instance()->GetView<ui::StorageView>(); }

Cell& CellAt(CellId id) { return *BoardManager::Instance()->GetCell(id); }

void DragOntoStorage(support::GameHarness& game, const Cell& from) {
    const engine::Vec2 a = probe::ScreenPointOf(from);
    const engine::Vec2 b = support::GameHarness::ScreenPointOf(StorageButton().gameObject());
    probe::DragTo(game, a, b);
    // The drag leaves the finger down, so the drop happens with this release, at the same point
    // where the drag ended.
    engine::Input::FeedPointerUp(0, b);
    game.Step();
}

void OpenStorageScreen(support::GameHarness& game) {
    game.Tap(StorageButton().gameObject());
    game.Step(2);
}

frame::PlayerData SavedPlayerData(support::GameHarness& game) {
    // Pending writes are committed first; otherwise the store could still hold the text from
    // before the last change.
    platform::FrameCommit::Run();
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    // Text that cannot be parsed gives default player data, so a test then fails on its own
    // comparison.
    return saved ? *saved : frame::PlayerData{};
}

bool ToastShown(const std::string& text) {
    auto* toasts = frame::ui::MainUIManager::Instance()->GetView<frame::ui::ToastMessageView>();
    for (const auto& toast : toasts->Pool(frame::ui::StyleType::BrownBorder)) {
        const engine::GameObject* object = toast.Get();
        // Toasts are pooled, and a hidden one can still carry an old message, so inactive objects
        // do not count.
        if (!object || !object->activeSelf()) continue;
        if (auto* label = object->GetComponentInChildren<engine::ui::Text>(true); label && label->text() == text) return true;
    }
    return false;
}

// The number can be read while the badge is hidden, which is why its visibility has a check of its
// own.
std::string BadgeText() { return StorageButton().itemCountText.Get()->text(); }
bool BadgeShown() { return StorageButton().itemCountText.Get()->gameObject().activeInHierarchy(); }

}  // namespace dunmere::board::storage::testing
