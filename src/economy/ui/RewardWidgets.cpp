/*
 * Fills and shows the widgets that present a reward, the tooltip that lists what a chest may hold,
 * and a fill bar. The reward views share one helper for picture and quantity, then add their own
 * parts: an item's name and tile, or an info button. That button leads to the chest tooltip,
 * either through the effects view or through a tooltip the widget refers to itself. The tooltip
 * keeps the ranges it was last given, so it can be shown again without the reward, and closes
 * itself after a while. The bar works by moving the right edge of its rectangle.
 */
#include "economy/ui/RewardWidgets.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "economy/EconomyNeighbours.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::economy::ui {

namespace {
// Image and text may each be null and are then skipped. With dynamicSprite off, the picture set in
// the scene stays. A prefix "x" and a quantity of 5 give "x5".
void SetPictureAndText(const BaseReward& reward, const std::string& prefix, bool dynamicSprite,
                       engine::ui::Image* image, engine::ui::Text* text) {
    if (dynamicSprite && image) image->SetSprite(reward.Sprite());
    if (text) text->SetText(prefix + std::to_string(reward.Quantity()));
}

// Null when there is no view registry, so callers check the result.
VFXViewRevamp* EffectsView() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<VFXViewRevamp>() : nullptr;
}
}  // namespace

// --- RewardView ----------------------------------------------------------------------------------------

void RewardView::SetReward(const BaseReward& reward, const std::string& rewardPrefix) {
    SetPictureAndText(reward, rewardPrefix, isDynamicSprite, _rewardImage.Get(), _rewardText.Get());
    const auto* item = dynamic_cast<const ItemRewardData*>(&reward);
    if (auto* tile = _itemTileImage.Get()) {
        // Set both ways, because a widget that showed an item before may now be given a currency.
        tile->gameObject().SetActive(item != nullptr);
        if (item) tile->color = EconomyNeighbours::ItemTileColour(item->ItemId());
    }
    engine::ui::Text* text = _rewardText.Get();
    if (!text) return;
    // The widget's own size for a quantity; a name takes two smaller lines.
    if (restFontSize_ <= 0) restFontSize_ = text->fontSize;
    const std::string name = item ? EconomyNeighbours::ItemName(item->ItemId()) : std::string();
    text->fontSize = name.empty() ? restFontSize_ : restFontSize_ * ITEM_NAME_SCALE;
    text->wrap = !name.empty();
    if (!name.empty()) text->SetText(text->text() + " " + name);
}

void RewardView::ShowView() { gameObject().SetActive(true); }
void RewardView::HideView() { gameObject().SetActive(false); }

// A request made while the widget is not active in the hierarchy is dropped, not kept for later.
void RewardView::SetSparkleGO(bool value) {
    if (auto* sparkle = sparkleGO.Get(); sparkle && gameObject().activeInHierarchy()) sparkle->SetActive(value);
}

// --- ChestRewardDescription ----------------------------------------------------------------------------

void ChestRewardDescription::SetView(const chests::BaseRangeRewardData& range) {
    if (auto* image = rewardImage.Get()) image->SetSprite(chests::ChestManager::GetRewardSprite(range.currencyId));
    if (auto* text = rewardText.Get()) text->SetText(fmt::format("{} - {}", range.min, range.max));
    if (auto* text = currencyText.Get()) text->SetText(EconomyNeighbours::CategoryName(range.currencyId));
    gameObject().SetActive(true);
}

void ChestRewardDescription::Hide() { gameObject().SetActive(false); }

// --- ChestRewardInfoView ---------------------------------------------------------------------------------

void ChestRewardInfoView::SetRewardUI(const chests::BaseChestRewardData& chestReward) {
    _currencyRewardRanges = chestReward.GetRewardDataForUI();
    SetDescription();
}

// Acts on chest rewards whose chest is known; for others the tooltip stays as it was. The ranges
// are stored before Show, which fills the rows from them.
void ChestRewardInfoView::SetRewardUI(const BaseReward& reward, ArrowType arrow) {
    const auto* chestReward = dynamic_cast<const CurrencyChestRewardData*>(&reward);
    if (!chestReward) return;
    const chests::ChestDataPtr chest = chests::ChestManager::GetChestReward(chestReward->chestId);
    if (!chest) return;
    SetRewardUI(*chest);
    SetArrow(arrow);
    Show();
}

// Switches rows on but none off. Show therefore hides them all first, or a chest with two ranges
// would keep the third row of the one before.
void ChestRewardInfoView::SetDescription() {
    // The rows are a fixed list: ranges beyond them are not shown, rows beyond the ranges stay hidden.
    const size_t shown = std::min(_currencyRewardRanges.size(), chestRewardDescription.size());
    for (size_t i = 0; i < shown; ++i)
        if (auto* row = chestRewardDescription[i].Get()) row->SetView(_currencyRewardRanges[i]);
}

void ChestRewardInfoView::HideRows() {
    for (auto& row : chestRewardDescription)
        if (auto* r = row.Get()) r->Hide();
}

void ChestRewardInfoView::SetPosition(engine::Vec3 position) {
    engine::ui::RectTransform* tooltip = tooltipRectTransform.Get();
    engine::ui::RectTransform* parent = parentRectTransform.Get();
    if (!tooltip || !parent) return;
    const engine::ui::Canvas* canvas = parent->gameObject().GetComponentInParent<engine::ui::Canvas>();
    const engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    engine::Camera* camera = root ? root->eventCamera() : nullptr;
    // With no canvas or event camera there is no screen point to work out, so the tooltip goes
    // straight to the given position.
    if (!root || !camera) {
        tooltip->SetPosition(position);
        return;
    }
    const engine::Vec3 screen = camera->WorldToScreenPoint(position);
    frame::Extension::SetPosition(*tooltip, {screen.x, screen.y}, *parent, *root, padding);
}

// Still true while Hide is shrinking the tooltip, as the object is switched off only when the
// tween completes.
bool ChestRewardInfoView::IsShown() const { return gameObject().activeInHierarchy() && enabled(); }

void ChestRewardInfoView::Show() {
    HideRows();
    // A Hide still under way would go on shrinking the tooltip, and a finished one has left it at
    // scale zero, so the tween is killed and the scale restored before the object is switched on.
    engine::motion::Tween::Kill(&transform());
    transform().localScale = {1, 1, 1};
    gameObject().SetActive(true);
    SetDescription();
    StartAutoHideCoroutine();
}

void ChestRewardInfoView::Hide() {
    HideRows();
    // The tween may finish after this view is gone, so the callback holds a checked reference
    // instead of `this`.
    engine::Ref<ChestRewardInfoView> self(this);
    engine::motion::Tween::Scale(transform(), engine::Vec3{0, 0, 0}, HIDE_SECONDS).OnComplete([self] {
        if (auto* view = self.Get()) {
            view->StopAutoHideCoroutine();
            view->gameObject().SetActive(false);
        }
    });
}

// Arrows go off before the chosen one goes on; a type without an entry in the map leaves the
// tooltip with no arrow.
void ChestRewardInfoView::SetArrow(ArrowType arrow) {
    for (auto& [type, object] : arrowObjects)
        if (auto* g = object.Get()) g->SetActive(false);
    if (auto it = arrowObjects.find(arrow); it != arrowObjects.end())
        if (auto* g = it->second.Get()) g->SetActive(true);
}

void ChestRewardInfoView::StartAutoHideCoroutine() {
    // Stopping the earlier countdown gives each Show the full time; otherwise the old one would
    // close the tooltip early.
    StopAutoHideCoroutine();
    _autoHideCoroutine = StartRoutine(AutoHide());
}

void ChestRewardInfoView::StopAutoHideCoroutine() {
    if (_autoHideCoroutine) StopRoutine(_autoHideCoroutine);
    _autoHideCoroutine = {};
}

engine::Routine ChestRewardInfoView::AutoHide() {
    co_await engine::WaitSeconds{AUTO_HIDE_SECONDS};
    // The handle is let go before Hide, whose completion calls StopAutoHideCoroutine: by then this
    // routine is over and there should be nothing left to stop.
    _autoHideCoroutine = {};
    Hide();
}

// --- DynamicRewardView -----------------------------------------------------------------------------------

void DynamicRewardView::SetReward(const RewardPtr& reward, const std::string& rewardPrefix) {
    // Kept for the info button. A null reward is stored too, which turns later clicks into no-ops
    // while picture and text stay as they were.
    _baseReward = reward;
    if (!reward) return;
    SetPictureAndText(*reward, rewardPrefix, _isDynamicSprite, _rewardImage.Get(), _rewardText.Get());
    if (auto* button = _infoButton.Get()) button->SetActive(reward->CanShowInfo());
    gameObject().SetActive(true);
}

void DynamicRewardView::ShowView() { gameObject().SetActive(true); }

void DynamicRewardView::HideView() {
    // The chest info belongs to the effects view, not to this object, so switching this object off
    // would not close it.
    if (auto* vfx = EffectsView()) vfx->HideChestInfo();
    gameObject().SetActive(false);
}

void DynamicRewardView::OnInfoButtionClick() {
    auto* vfx = EffectsView();
    if (!vfx || !_baseReward) return;
    // The info appears 1.8 units above the widget at z = 0, unless a staticTransform gives a fixed
    // place.
    engine::Vec3 position = transform().position() + engine::Vec3{0, 1.8f, 0};
    position.z = 0;
    if (auto* anchor = staticTransform.Get()) position = anchor->position();
    vfx->ShowChestInfo(*_baseReward, position, _arrowType);
}

// --- ChestRewardView --------------------------------------------------------------------------------------

void ChestRewardView::SetReward(const BaseReward& reward, const std::string& rewardPrefix) {
    SetPictureAndText(reward, rewardPrefix, true, rewardImage.Get(), rewardText.Get());
    SetInfoView(reward);
}

void ChestRewardView::SetInfoView(const BaseReward& reward) {
    // Tooltip and button are needed together; if either is missing, neither is touched.
    if (!chestRewardInfoView || !infoButton) return;
    infoButton->SetActive(reward.CanShowInfo());
    if (const auto* chest = dynamic_cast<const CurrencyChestRewardData*>(&reward)) SetRewardInfo(chest->chestId);
}

void ChestRewardView::SetRewardInfo(board::ChestId chestId) {
    if (const chests::ChestDataPtr chest = chests::ChestManager::GetChestReward(chestId)) SetInfoUI(*chest);
}

void ChestRewardView::SetInfoUI(const chests::BaseChestRewardData& chestReward) {
    if (auto* tooltip = chestRewardInfoView.Get()) tooltip->SetRewardUI(chestReward);
}

// Works as a toggle. Show uses the ranges stored by the last SetReward for a chest, so no reward
// is needed here.
void ChestRewardView::OnInfoClick() {
    ChestRewardInfoView* tooltip = chestRewardInfoView.Get();
    if (!tooltip) return;
    if (tooltip->IsShown())
        tooltip->Hide();
    else
        tooltip->Show();
}

engine::ui::Image* ChestRewardView::RewardImage() const { return rewardImage.Get(); }

void ChestRewardView::ShowView() { gameObject().SetActive(true); }

void ChestRewardView::HideView() {
    // The tooltip is a separate reference and is told to close by itself, as it need not be a
    // child of this widget.
    if (auto* tooltip = chestRewardInfoView.Get()) tooltip->Hide();
    gameObject().SetActive(false);
}

// --- UIPerfectFill ------------------------------------------------------------------------------------------

float UIPerfectFill::RightEdgeOffset() const { return _rectTransform ? _rectTransform->offsetMax().x : 0.f; }

void UIPerfectFill::Fill(float fillAmount) {
    fill = fillAmount;
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const engine::Vec2 edge = rect->offsetMax();
    // The right edge is pulled in by the empty share of the width: with totalWidth 200 and a fill
    // of 0.25 the offset is -150, and a full bar has 0.
    rect->SetOffsetMax({-(totalWidth * (1 - std::clamp(fillAmount, 0.f, 1.f))), edge.y});
}

void UIPerfectFill::FillAnimation(float fillAmount, float timeDelta, std::function<void()> action) {
    engine::ui::RectTransform* rect = _rectTransform.Get();
    // With no rectangle, or on an inactive object, the bar jumps to its end value, and the action
    // still runs so that a caller waiting for it can go on.
    if (!rect || !gameObject().activeInHierarchy()) {
        Fill(fillAmount);
        if (action) action();
        return;
    }
    // Must be set before the routine starts, since FillBarAnimation works out its target from
    // `fill`.
    fill = std::clamp(fillAmount, 0.f, 1.f);
    StartRoutine(FillBarAnimation(rect->offsetMax(), timeDelta, std::move(action)));
}

engine::Routine UIPerfectFill::FillBarAnimation(engine::Vec2 startOffset, float timeDelta, std::function<void()> action) {
    // Blends from totalWidth at an empty bar to `zero` at a full one, then applies minusOne as the
    // sign factor. The vertical offset is left alone.
    const engine::Vec2 target{(totalWidth + (zero - totalWidth) * fill) * minusOne, startOffset.y};
    offset = target;
    const float distance = std::fabs(target.x - startOffset.x);
    // Dividing by the distance makes the edge move at a steady timeDelta * totalWidth units per
    // second. With timeDelta 2, totalWidth 200 and 100 units to go, the rate is 4 and the move
    // takes a quarter of a second. The huge rate for no distance avoids a division by zero.
    const float rate = distance > 0 ? timeDelta * totalWidth / distance : 1e9f;
    float t = 0;
    while (t < 1) {
        t += rate * float(engine::Time::deltaTime);
        // Looked up on each pass, because the rectangle may be destroyed between frames; the
        // timing runs on without it.
        if (auto* rect = _rectTransform.Get())
            rect->SetOffsetMax(startOffset + (target - startOffset) * std::clamp(t, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    // Reached one frame after the bar was set to its final place, because the loop waits before it
    // tests t again.
    if (action) action();
}

}  // namespace dunmere::economy::ui
