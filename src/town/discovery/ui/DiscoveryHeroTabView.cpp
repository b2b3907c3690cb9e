/*
 * Picks the face each hero card shows from the hero's record, folds the card's item chain row in
 * and out, and drives the tab that holds the cards. Showing the tab refreshes each live card, and
 * a refreshed card opens its row when a reward waits there and folds it away otherwise. A fold
 * runs as a routine outside the card, with input off until it ends. Whether something waits is
 * read from the managers at each call and not stored on the card.
 */
#include "town/discovery/ui/DiscoveryHeroTabView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"

namespace dunmere::town::discovery::ui {

namespace {
// Null both without a hero manager and when the manager has no record for the character;
// SetCardDetail treats either as a hero never met.
const HeroData* RecordOf(int32_t characterId) {
    auto* heroes = DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetPlayerHeroData(characterId) : nullptr;
}

// Rebuilds at once, so the list follows the row's new scale in the same frame. A card without a
// parent rebuilds its own rect.
void Rebuild(const engine::GameObject& card) {
    // The list around the card grows and shrinks with it.
    engine::GameObject* list = card.parent();
    if (auto* rect = engine::ui::RectTransform::Of(list ? *list : card))
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Runs on the shared routine host, so a card switched off half-way still unlocks the input.
engine::Routine ScaleRow(engine::Ref<engine::GameObject> row, engine::Ref<engine::GameObject> card,
                         engine::motion::AnimationCurve curve, float start, float end, std::function<void()> completion) {
    // At 0.02 s a frame t grows by 5 * 0.02 = 0.1, so a fold takes about ten frames, or 0.2 s. The
    // min stops a long frame from carrying t past 1.
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame{};
        t = std::min(1.f, t + DiscoveryHeroCardView::SCALE_RATE * float(engine::Time::deltaTime));
        engine::GameObject* r = row.Get();
        // A destroyed row ends the animation early, but the lines after the loop still run, so
        // input comes back and the completion is called.
        if (!r) break;
        r->transform().localScale = {1, start + (end - start) * curve.Evaluate(t), 1};
        if (auto* c = card.Get()) Rebuild(*c);
    }
    // The curve comes from the scene and need not end on exactly 1, so the end scale is set
    // outright.
    if (auto* r = row.Get()) r->transform().localScale = {1, end, 1};
    frame::EventSystemHelper::EnableInput();
    if (completion) completion();
}
}  // namespace

// --- Card ----------------------------------------------------------------------------------------------

void DiscoveryHeroCardView::SetCardDetail() {
    const HeroData* record = RecordOf(_characterId);
    auto* mystery = _discoveryHeroMysteryView.Get();
    auto* locked = _discoveryHeroLockView.Get();
    auto* unlocked = _discoveryHeroUnlockView.Get();
    if (!record) {
        if (mystery) mystery->Show();
        if (locked) locked->Hide();
        if (unlocked) unlocked->gameObject().SetActive(false);
    } else if (record->isHeroDiscover && record->heroState == HeroState::Unlocked) {
        if (unlocked) unlocked->SetCardData();
        if (locked) locked->Hide();
        if (mystery) mystery->Hide();
    } else {
        // Reached with a record whose hero is not discovered or not yet Unlocked.
        if (locked) locked->Show();
        if (mystery) mystery->Hide();
        if (unlocked) unlocked->gameObject().SetActive(false);
    }
    // The card goes on before its cells refresh, because a cell starts its gift box animation only
    // while active in the hierarchy.
    gameObject().SetActive(true);
    if (auto* row = _discoveryCategoryView.Get()) {
        row->SetDetails();
        if (row->HasNotification())
            ShowCategoryView();
        else
            HideCategoryView();
    }
}

void DiscoveryHeroCardView::HideCard() { gameObject().SetActive(false); }

// A ready hero reward alone makes this true, yet does not open the chain row, which SetCardDetail
// decides by the row's own check.
bool DiscoveryHeroCardView::HasNotification() const {
    if (const auto* row = _discoveryCategoryView.Get(); row && row->HasNotification()) return true;
    const HeroData* record = RecordOf(_characterId);
    return record && record->isHeroDiscover && DiscoveryHeroManager::IsRewardReady(*record, frame::TimeManager::Now());
}

void DiscoveryHeroCardView::OnChainButtonClick() {
    const auto* row = _discoveryCategoryView.Get();
    if (row && row->gameObject().activeSelf())
        HideCategoryView();
    else
        ShowCategoryView();
}

void DiscoveryHeroCardView::ShowCategoryView() {
    auto* row = _discoveryCategoryView.Get();
    if (!row) return;
    row->gameObject().SetActive(true);
    Scale(0, 1, {});
}

// A row already off is left alone, so repeated refreshes do not replay the fold. The row stays
// active until the fold ends, then goes off and the list is laid out again without it.
void DiscoveryHeroCardView::HideCategoryView() {
    auto* row = _discoveryCategoryView.Get();
    if (!row || !row->gameObject().activeSelf()) return;
    engine::Ref<engine::GameObject> rowObject(&row->gameObject());
    engine::Ref<engine::GameObject> card(&gameObject());
    Scale(1, 0, [rowObject, card] {
        if (auto* r = rowObject.Get()) r->SetActive(false);
        if (auto* c = card.Get()) Rebuild(*c);
    });
}

// Callers check the row first, as it is dereferenced here unchecked. Without a routine host the
// row jumps to its end scale and the completion runs at once.
void DiscoveryHeroCardView::Scale(float start, float end, std::function<void()> completion) {
    engine::GameObject& row = _discoveryCategoryView.Get()->gameObject();
    row.transform().localScale = {1, start, 1};
    if (auto* layout = _layoutGroup.Get()) layout->SetEnabled(true);
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) {
        row.transform().localScale = {1, end, 1};
        if (completion) completion();
        return;
    }
    // Paired with EnableInput at the end of ScaleRow; the branch above returns before input is
    // touched.
    frame::EventSystemHelper::DisableInput();
    runner->CoroutineStart(ScaleRow(engine::Ref<engine::GameObject>(&row), engine::Ref<engine::GameObject>(&gameObject()),
                                    _scaleCurve, start, end, std::move(completion)));
}

// --- Tab -----------------------------------------------------------------------------------------------

void DiscoveryHeroTabView::ShowTab() {
    SetSelected(true);
    for (const auto& card : heroCardViews)
        if (auto* c = card.Get()) c->SetCardDetail();
    ScrollToUnclaimedLater();
}

void DiscoveryHeroTabView::HideTab() {
    StopScrolling();
    for (const auto& card : heroCardViews)
        if (auto* c = card.Get()) c->HideCard();
    SetSelected(false);
}

void DiscoveryHeroTabView::SetNotification() { ApplyNotification(); }

bool DiscoveryHeroTabView::FindClaimable(int& firstRow) const { return FirstNotified(heroCardViews, firstRow); }

// True only when the chain's row has no reward left: after one of two gifts is claimed it is still
// false. A chain without a live row also gives false.
bool DiscoveryHeroTabView::CanScroll(int categoryId) const {
    for (const auto& card : heroCardViews) {
        const auto* c = card.Get();
        const auto* row = c ? c->_discoveryCategoryView.Get() : nullptr;
        if (row && row->categoryId == categoryId) return !row->HasNotification();
    }
    return false;
}

void DiscoveryHeroTabView::OnInfoClick() {
    if (auto* info = heroInfoView.Get()) info->Show();
}

}  // namespace dunmere::town::discovery::ui
