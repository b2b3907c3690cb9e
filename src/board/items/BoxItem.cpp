#include "board/items/BoxItem.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/animation/EmptyBoxUnlockAnimation.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/TextRenderer.hpp"
#include "frame/DataManager.hpp"

namespace dunmere::board::items {

namespace {
constexpr double REVEAL_DELAY_SECONDS = 0.25;
constexpr double LEAVE_DELAY_SECONDS = 1.0;
const engine::Color BOX_BASE = engine::Color::FromHex("#C9A36B");
}  // namespace

void BoxItem::AfterInit() {
    // A box made outside a saved record (the forced-kind factory call, the developer tools) still needs
    // a record, or its cell would save nothing and the box would be lost at the next start.
    itemPlayerData->spawnItemType = itemDataSO->Itemtype;
}

bool BoxItem::CanOpen() const {
    Cell* cell = MyCell();
    return !cell || !cell->CanOpenByLevel();
}

int32_t BoxItem::LockedUntilLevel() const {
    const Cell* cell = MyCell();
    return cell && cell->CanOpenByLevel() ? cell->unlockAt : 0;
}

void BoxItem::SetCell(Cell* cell) {
    PlainItemKind::SetCell(cell);
    ShowLevelLock();
}

void BoxItem::ShowLevelLock() {
    const int32_t level = LockedUntilLevel();
    if (auto* lock = levelLockObject.Get()) lock->SetActive(level > 0);
    if (auto* text = levelLockText.Get()) text->text = level > 0 ? std::to_string(level) : "";
    if (auto* cover = maskSpriteRenderer.Get()) cover->gameObject().SetActive(level == 0);
    // A level reached on the board lets a merge open the box from then on: the lock goes at once.
    if (auto* playerLevel = frame::DataManager::Level()) {
        if (level > 0)
            playerLevel->RegisterOnCurrencyChangeEvent(this, &BoxItem::OnPlayerLevelChanged);
        else
            playerLevel->RemoveOnCurrencyChangeEvent(this, &BoxItem::OnPlayerLevelChanged);
    }
}

void BoxItem::OnPlayerLevelChanged(int /*level*/) { ShowLevelLock(); }

void BoxItem::SetSprite() {
    for (auto* renderer : {spriteRenderer.Get(), maskSpriteRenderer.Get(), baseSpriteRenderer.Get()})
        if (renderer) renderer->color = engine::Color::White();
    SetItemPicture();
    // A box stands on a crate-coloured base, whatever the tier of what it holds.
    if (auto* base = baseSpriteRenderer.Get()) base->color = BOX_BASE;
    if (auto* tick = maxTick.Get()) tick->SetActive(false);
    auto* cover = maskSpriteRenderer.Get();
    if (!cover || maskSprites.empty()) return;
    const int32_t index = itemPlayerData ? itemPlayerData->spriteIndex : 0;
    // A saved index beyond the designers' covers shows the first cover rather than none.
    cover->SetSprite(maskSprites[index >= 0 && size_t(index) < maskSprites.size() ? size_t(index) : 0]);
}

void BoxItem::OpenBox() {
    if (spawnItemCoroutine || !itemDataSO) return;
    if (auto* unlock = _emptyBoxUnlockAnimation.Get(); unlock && maskSpriteRenderer.Get())
        unlock->PlayBlockCellRemoveAnimation(*maskSpriteRenderer.Get(), spriteRenderer.Get(), nullptr, baseSpriteRenderer.Get());
    spawnItemCoroutine = StartRoutine(GenerateNewItem());
}

engine::Routine BoxItem::GenerateNewItem() {
    engine::Ref<Cell> cell(MyCell());
    co_await engine::WaitSeconds{REVEAL_DELAY_SECONDS};
    const ItemId id = itemId();
    ItemType kind = itemPlayerData ? itemPlayerData->spawnItemType : ItemType::None;
    if (kind == ItemType::None) kind = itemDataSO->Itemtype;
    auto* factory = ItemFactory::Instance();
    BaseItem* item = cell.Get() && factory ? factory->GenerateItem(id, kind) : nullptr;
    if (!item) {
        // The box stays closed rather than leaving an empty cell behind.
        spdlog::error("board: a box cannot reveal {}_{} as kind {}; it stays closed", id.categoryId, id.tier,
                      static_cast<int>(kind));
        if (auto* unlock = _emptyBoxUnlockAnimation.Get()) unlock->Stop();
        SetSprite();
        spawnItemCoroutine = {};
        co_return;
    }
    cell.Get()->SetItem(*item, true);
    board::services::SavePlayerData();
    co_await engine::WaitSeconds{LEAVE_DELAY_SECONDS};
    spawnItemCoroutine = {};
    SelfDestroy();
}

void BoxItem::ResetItemState() {
    if (spawnItemCoroutine) StopRoutine(spawnItemCoroutine);
    spawnItemCoroutine = {};
    if (auto* unlock = _emptyBoxUnlockAnimation.Get()) unlock->Stop();
    // Back in the pool the box forgets its cell's lock: the next box taken may be opened by a merge.
    if (auto* lock = levelLockObject.Get()) lock->SetActive(false);
    if (auto* cover = maskSpriteRenderer.Get()) cover->gameObject().SetActive(true);
    if (auto* playerLevel = frame::DataManager::Level())
        playerLevel->RemoveOnCurrencyChangeEvent(this, &BoxItem::OnPlayerLevelChanged);
}

void BoxItem::OnHapticFeedback() { board::services::HeavyHaptic(); }

}  // namespace dunmere::board::items
