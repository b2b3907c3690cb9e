/*
 * Runs the two popups that stand at a building: one to pay its current step, one for when it is
 * finished. Show stores the building and its callbacks, fills the cells and places the panel, and
 * Update places it again while the popup is active. A tap on the build button locks input, pays
 * through the stored action, plays a timed sequence of flying coins and rewards, then hides the
 * popup and calls the completion callback. The paying flag spans that whole time and blocks both a
 * second payment and closing.
 */
#include "town/ui/BuildingUpgradeView.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "economy/RewardKinds.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Sequence.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "frame/util/Extension.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/CameraManager.hpp"
#include "town/TownServices.hpp"
#include "town/story/StoryManager.hpp"
#include "town/ui/DiscoveryMetaHeroPopup.hpp"
#include "town/ui/HowToUpgradeView.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town::ui {

namespace {
std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold. It works byte by byte, so it suits single-byte letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

// The shown cells of a row stand centred, gap apart.
template <typename Cells> void CentreRow(const Cells& cells, size_t shown, float gap) {
    // Offsets are counted from the middle of the row: with a gap of 290, two cells stand at -145
    // and 145, three at -290, 0 and 290. The height of a cell is kept. With nothing shown the loop
    // does not run, so shown - 1 never wraps below zero.
    for (size_t i = 0; i < shown && i < cells.size(); ++i)
        if (auto* rt = cells[i].Get() ? engine::ui::RectTransform::Of(cells[i].Get()->gameObject()) : nullptr)
            rt->SetAnchoredPosition({gap * (float(i) - float(shown - 1) / 2), rt->anchoredPosition().y});
}
constexpr int COIN_CURRENCY = 4;

// The story button is live once the building has something to read back.
void SetStoryButton(const engine::Ref<engine::ui::Button>& button, const BaseBuilding& building) {
    if (auto* b = button.Get()) b->interactable = !building.GetFinishedTaskConversation().empty();
}

economy::ui::VFXViewRevamp* Effects() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr;
}

engine::Transform* PlayButton() {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    return home ? home->playButton.Get() : nullptr;
}
}  // namespace

// Mixes three units. The gaps are added in the world before projection, so they grow and shrink
// with the camera's zoom; padding and the top band are canvas units and are multiplied by the
// scale factor; everything compared afterwards is in screen pixels with y pointing up.
void PopupPlacement::Place(engine::ui::RectTransform& panel, engine::ui::RectTransform& parent,
                           const engine::Transform& anchor) const {
    const auto* cameras = CameraManager::Instance();
    const engine::Camera* town = cameras ? cameras->metaCamera.Get() : nullptr;
    const engine::ui::Canvas* canvas = parent.gameObject().GetComponentInParent<engine::ui::Canvas>();
    const engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Without the town camera or a root canvas there is nothing to project with, so the panel
    // stays where it was.
    if (!town || !root) return;
    const engine::Vec3 at = anchor.position();
    const engine::Vec3 below = town->WorldToScreenPoint(at - engine::Vec3(0, gapBelow, 0));
    const engine::Vec3 above = town->WorldToScreenPoint(at + engine::Vec3(0, gapAbove, 0));
    // A factor of zero or less would collapse the panel's height and the margins, so 1 stands in
    // for it.
    const float scale = root->scaleFactor() > 0 ? root->scaleFactor() : 1.f;
    const float height = panel.rect().height * scale;
    const engine::Rect safe = engine::Screen::safeArea;
    // With the default 24 and 170 at scale 2, the bottom limit lies 48 pixels inside the safe area
    // and the top limit 340. The larger of padding and topReserve counts, so the top margin is
    // never thinner than the padding.
    const float bottom = safe.y + padding * scale, top = safe.yMax() - std::max(padding, topReserve) * scale;
    const float roomBelow = below.y - bottom, roomAbove = top - above.y;
    // Under the building when the panel fits there, else over it; with room on neither side, the side
    // with more room, held between the top bar and the foot of the screen.
    const bool under = roomBelow >= height || roomBelow >= roomAbove;
    // y is the panel's centre, hence half a height away from the projected point.
    float y = under ? below.y - height / 2 : above.y + height / 2;
    // The bottom limit is applied last and wins when the panel is taller than the room. With
    // bottom 48, top 1500 and height 1600, the top limit gives 700 and the bottom limit lifts it
    // to 848, so the overflow goes to the top. std::clamp would be undefined here, as its lower
    // bound would exceed its upper one.
    y = std::max(std::min(y, top - height / 2), bottom + height / 2);
    frame::Extension::SetPosition(panel, {below.x, y}, parent, *root, padding);
}

void MetaUpgradeCostView::SetView(const BaseMetaUpgradeCost& cost) {
    if (auto* image = costImage.Get()) image->SetSprite(cost.Sprite());
    const int held = cost.GetPlayerValue();
    SetText(costText, cost.Kind() == CostKind::Coin ? fmt::format("{}", cost.Value()) : fmt::format("{}/{}", held, cost.Value()));
    // Holding 30 of 40 gives 0.75, and holding more than the cost stays at 1. A cost of zero
    // counts as met, which also avoids the division.
    tickFill = cost.Value() != 0 ? std::clamp(float(held) / float(cost.Value()), 0.f, 1.f) : 1.f;
    if (auto* tick = rightTick.Get()) {
        // The tick fills round as the held amount nears the cost.
        tick->type = engine::ImageType::Filled;
        tick->fillMethod = engine::FillMethod::Radial360;
        tick->SetFillAmount(tickFill);
    }
}

void MetaUpgradeCostView::ShowView() { gameObject().SetActive(true); }
void MetaUpgradeCostView::HideView() { gameObject().SetActive(false); }

engine::GameObject* BuildingUpgradeView::BuildButton() const { return buildButton.Get(); }
BaseBuilding* BuildingUpgradeView::Building() const { return building.Get(); }

// Refuses before it touches any member, so a failed call leaves the popup as it was and does not
// call onTaskComplete. The steps are kept as a raw pointer and must stay alive while the popup
// uses them.
void BuildingUpgradeView::Show(const UpgradeStepsData* upgradeStepsData, BaseBuilding* owner, PayAction updateDataAction,
                               std::function<void()> onTaskComplete) {
    // Without a step to pay the popup would open on whatever it showed last, another building's costs and
    // live button included.
    const BuildingPlayerData* record = owner ? owner->PlayerData() : nullptr;
    if (!record || !upgradeStepsData || !upgradeStepsData->Step(record->stepIndex)) {
        spdlog::error("town: building {} has no step to pay; its upgrade popup stays shut", owner ? owner->BuildingId() : 0);
        return;
    }
    // The members come first because SetView and PlaceAtBuilding read them. Filling and placing
    // before BaseView::Show keeps the popup from opening with the previous building's content or
    // position.
    building = owner;
    upgradeStepsData_ = upgradeStepsData;
    updateDataAction_ = std::move(updateDataAction);
    onTaskComplete_ = std::move(onTaskComplete);
    paying_ = false;
    SetView();
    PlaceAtBuilding();
    BaseView::Show();
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->HideView<DiscoveryMetaHeroPopup>();
}

void BuildingUpgradeView::PlaceAtBuilding() {
    const BaseBuilding* b = building.Get();
    const engine::Transform* anchor = b ? b->FocusTargetTransform() : nullptr;
    auto* rt = panel.Get() ? engine::ui::RectTransform::Of(*panel.Get()) : nullptr;
    auto* parent = engine::ui::RectTransform::Of(gameObject());
    // Needs the anchor and both rects; if one is lacking, the panel keeps its last place.
    if (anchor && rt && parent) placement.Place(*rt, *parent, *anchor);
}

void BuildingUpgradeView::Update() {
    if (IsActive()) PlaceAtBuilding();
}

void BuildingUpgradeView::SetView() {
    const BaseBuilding* b = building.Get();
    const BuildingPlayerData* record = b ? b->PlayerData() : nullptr;
    const UpgradeStepData* step = record && upgradeStepsData_ ? upgradeStepsData_->Step(record->stepIndex) : nullptr;
    if (!b || !step) return;
    if (auto* line = buildingLevelStatsText.Get()) {
        line->gameObject().SetActive(b->BuildingStatsText());
        // The stored level counts from zero, so a record at level 0 reads "Level 1".
        line->SetText(fmt::format("Level {}/{}", record->level + 1, b->MaxUpgradeLevel()));
    }
    SetText(buildingNameText, Upper(b->BuildingName()));
    // The cells are a fixed set reused for each step. Surplus cells are hidden, and costs beyond
    // the last cell are not shown.
    for (size_t i = 0; i < upgradeCostViews.size(); ++i) {
        MetaUpgradeCostView* cell = upgradeCostViews[i].Get();
        if (!cell) continue;
        if (i < step->upgradeCosts.size()) {
            cell->SetView(*step->upgradeCosts[i]);
            cell->ShowView();
        } else {
            cell->HideView();
        }
    }
    for (size_t i = 0; i < rewardViews.size(); ++i) {
        MetaRewardView* cell = rewardViews[i].Get();
        if (!cell) continue;
        const bool shown = i < step->stepRewards.size();
        cell->gameObject().SetActive(shown);
        if (!shown) continue;
        if (auto* image = cell->rewardImage.Get()) image->SetSprite(step->stepRewards[i]->Sprite());
        SetText(cell->rewardText, fmt::format("{}", step->stepRewards[i]->Quantity()));
    }
    // The count is capped by the cells that exist; otherwise the row would be centred for cells
    // that cannot appear.
    CentreRow(upgradeCostViews, std::min(upgradeCostViews.size(), step->upgradeCosts.size()), costCellGap);
    CentreRow(rewardViews, std::min(rewardViews.size(), step->stepRewards.size()), rewardCellGap);
    SetStoryButton(storyButton, *b);
    const bool affordable = step->IsEnoughCurrency();
    // The order of these three calls matters. SetTitleImage may write buttonText, SetProgressbar
    // overwrites it for a building with two or more steps, and SetBuildButtonSprite then puts the
    // result on the button.
    SetTitleImage(step->iconId);
    SetProgressbar();
    SetBuildButtonSprite(affordable);
}

void BuildingUpgradeView::SetTitleImage(int iconId) {
    const auto show = [](const engine::Ref<engine::ui::Image>& image, bool on) {
        if (auto* i = image.Get()) i->gameObject().SetActive(on);
    };
    show(buyIcon, iconId == 1);
    show(buildIcon, iconId == 2);
    // Ids 1 and 2 have pictures of their own; any other id shares heroIcon, whose sprite
    // AreaManager looks up by that id.
    show(heroIcon, iconId != 1 && iconId != 2);
    if (iconId == 1) buttonText = "Buy Land";
    else if (iconId == 2) buttonText = "Build";
    else if (auto* hero = heroIcon.Get(); hero && AreaManager::Instance()) hero->SetSprite(AreaManager::Instance()->GetTaskIcon(iconId));
}

void BuildingUpgradeView::SetProgressbar() {
    const BaseBuilding* b = building.Get();
    const BuildingPlayerData* record = b ? b->PlayerData() : nullptr;
    const int steps = upgradeStepsData_ ? upgradeStepsData_->Count() : 0;
    // A single step has no progress worth a bar, so the bar is hidden and buttonText stays as
    // SetTitleImage left it.
    if (!record || steps < 2) {
        SetActive(fillbarParent, false);
        return;
    }
    // stepIndex is the number of steps already paid. With 4 steps and index 1 this shows "Step
    // 1/4", a bar at 0.25 and "Complete Step"; at index 3 the bar stands at 0.75 and the button
    // says "Build", since that payment is the last.
    SetText(stepStatsText, fmt::format("Step {}/{}", record->stepIndex, steps));
    if (auto* bar = stepsProgressbar.Get()) bar->Fill(float(record->stepIndex) / float(steps));
    SetActive(fillbarParent, true);
    buttonText = record->stepIndex + 1 == steps ? "Build" : "Complete Step";
}

// The live and the grey button are separate objects, so the caption goes to the one about to be
// shown and the other is switched off.
void BuildingUpgradeView::SetBuildButtonSprite(bool enabled) {
    SetText(enabled ? buildText : disableBuildText, Upper(buttonText));
    SetActive(buildButton, enabled);
    SetActive(disableBuild, !enabled);
}

// The payment itself happens at once inside pay(); the sequence after it is for show. What the
// sequence needs is therefore gathered before paying, and its callbacks hold a Ref to the view,
// since they run later and the view may be gone by then.
void BuildingUpgradeView::OnBuildClick() {
    // A second tap while the payment's sequence runs would pay the next step unseen.
    if (paying_ || !updateDataAction_) return;
    paying_ = true;
    // Camera and input are locked before paying; the branch for a refused payment undoes both.
    if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(false);
    frame::EventSystemHelper::DisableInput();
    SetBuildButtonSprite(false);
    // The action is good for one payment. A moved-from std::function has an unspecified value, so
    // the member is cleared by hand for the guard at the top to read it as empty.
    PayAction pay = std::move(updateDataAction_);
    updateDataAction_ = nullptr;
    // The rewards fly from their cells once paid; the step moves on with the payment.
    const BuildingPlayerData* record = building.Get() ? building.Get()->PlayerData() : nullptr;
    const UpgradeStepData* step = record && upgradeStepsData_ ? upgradeStepsData_->Step(record->stepIndex) : nullptr;
    // Copied, since the callback that plays the rewards runs a second later, when the building is
    // already past this step.
    const economy::RewardList rewards = step ? step->stepRewards : economy::RewardList{};
    const int firstCost = step && !step->upgradeCosts.empty() ? step->upgradeCosts.front()->Value() : 0;
    if (!pay()) {
        // Something fell short since the popup opened: nothing was taken; the popup shows where things stand.
        paying_ = false;
        frame::EventSystemHelper::EnableInput();
        if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(true);
        if (auto* b = building.Get()) {
            // The action was used up above, so a new one is made for another try. It reaches the
            // upgrade through a Ref and reports a failed payment if the upgrade is gone by then.
            if (auto* normal = dynamic_cast<NormalUpgrade*>(b->CurrentUpgrade())) {
                engine::Ref<NormalUpgrade> self(normal);
                updateDataAction_ = [self] { auto* u = self.Get(); return u && u->HandleStepCompletion(); };
            }
        }
        // Also chooses between the live and the grey button again, from what the player holds now.
        SetView();
        return;
    }
    using Words = ::dunmere::services::PublisherTaskWords;
    // step was fetched before paying, so the event carries the costs and rewards of the step just
    // paid, not of the next one.
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics(); publisher && step)
        publisher->RecordMetaTaskPurchaseEvent(Words::TriggeredBy, Words::Source, step->upgradeCosts, rewards);
    engine::Ref<BuildingUpgradeView> self(this);
    // The timeline: the coins start at once, the rewards after 1 second, and the popup closes
    // after 2.
    auto sequence = engine::motion::Sequence::Create();
    sequence.AppendCallback([self, firstCost] {
                BuildingUpgradeView* view = self.Get();
                // The grey button marks the spot for the coins, because the live one was switched
                // off when the tap came in. A first cost of 0, which also stands for a step
                // without costs, plays nothing.
                engine::GameObject* grey = view ? view->disableBuild.Get() : nullptr;
                economy::ui::VFXViewRevamp* effects = Effects();
                if (firstCost <= 0 || !grey || !effects) return;
                effects->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(COIN_CURRENCY, firstCost), grey->transform(),
                                                      true, false);
            })
        .AppendInterval(1.f)
        .AppendCallback([self, rewards] {
            BuildingUpgradeView* view = self.Get();
            if (!view) return;
            // Reward i was drawn in cell i by SetView, so the shared index finds the place it
            // flies from. Rewards beyond the last cell have no such place and are passed over.
            for (size_t i = 0; i < rewards.size() && i < view->rewardViews.size(); ++i) {
                const MetaRewardView* cell = view->rewardViews[i].Get();
                if (!cell) continue;
                // Currencies fly to their counters and items to the play button; other kinds do not fly.
                if (rewards[i]->RewardType() == economy::RewardType::Currency) {
                    rewards[i]->PlayAnimation(&cell->transform(), true);
                } else if (const auto* item = dynamic_cast<const economy::ItemRewardData*>(rewards[i].get())) {
                    economy::ui::VFXViewRevamp* effects = Effects();
                    engine::Transform* play = PlayButton();
                    if (effects && play) effects->PlayItemAnimation(*item, cell->transform(), *play, true);
                }
            }
        })
        .AppendInterval(1.f);
    sequence.Tween().SetLink(*this).OnComplete([self] {
        BuildingUpgradeView* view = self.Get();
        if (!view) return;
        // Taken out of the view before it hides and called last: the callback may open this popup
        // again, and Show would then store a new onTaskComplete_ that must not be wiped or called
        // here. paying_ is cleared first for the same reason.
        std::function<void()> done = std::move(view->onTaskComplete_);
        view->onTaskComplete_ = nullptr;
        view->paying_ = false;
        view->Hide();
        if (done) done();
    });
    if (auto* haptics = frame::HapticFeedbackManager::Instance()) haptics->LightFeedback();
}

void BuildingUpgradeView::OnGreyBuildClick() {
    // A short bump of the panel answers the tap, as nothing can be paid.
    if (auto* p = panel.Get()) engine::motion::Tween::PunchScale(p->transform(), engine::Vec3(0.06f, 0.06f, 0), 0.3f).SetLink(*p);
    if (auto* haptics = frame::HapticFeedbackManager::Instance()) haptics->MediumFeedback();
}

void BuildingUpgradeView::OnCloseClick() {
    // While a payment plays, the sequence closes the popup itself and still needs onTaskComplete_,
    // which a close would drop.
    if (paying_) return;
    // Set before Hide because OnViewHideDone reads it. The completion callback is dropped
    // uncalled, since closing does not complete the step.
    canShowTaskIconOnHide = true;
    Hide();
    onTaskComplete_ = nullptr;
}

void BuildingUpgradeView::OnInfoClick() {
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->ShowView<HowToUpgradeView>();
}

void BuildingUpgradeView::OnHideStart() {
    // The help belongs to this popup and goes with it.
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->HideView<HowToUpgradeView>();
}

void BuildingUpgradeView::OnConversationClick() {
    if (auto* teller = story::StoryManager::Instance(); teller && building.Get()) teller->ShowCurrentBuildingConversation(building.Get());
}

void BuildingUpgradeView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    services::ShowSideIcons();
    // Back to the live button as the resting state; SetView picks the right one at the next
    // opening.
    SetActive(buildButton, true);
    SetActive(disableBuild, false);
    // True after a close by the player, when the task icons must come back. After a payment it is
    // false, and what follows is up to the completion callback. The flag is reset so that it
    // serves one closing.
    if (canShowTaskIconOnHide) {
        canShowTaskIconOnHide = false;
        if (auto* areas = AreaManager::Instance()) areas->ShowTaskIcons();
    }
}

void AllUpgradeDoneView::Show(BaseBuilding* owner) {
    // A repeated call for the building already shown changes nothing, so the camera is not sent to
    // it again.
    if (IsActive() && building.Get() == owner) return;
    building = owner;
    PlaceAtBuilding();
    SetText(buildingNameText, owner ? owner->BuildingName() : std::string());
    if (owner) SetStoryButton(storyButton, *owner);
    if (auto* areas = AreaManager::Instance()) {
        // Undone in OnViewHideDone, which shows the icons again however the popup was closed.
        areas->HideTaskIcons();
        areas->FocusOnBuilding(owner);
    }
    BaseView::Show();
}

void AllUpgradeDoneView::PlaceAtBuilding() {
    const BaseBuilding* b = building.Get();
    const MetaTaskIcon* icon = b ? b->TaskIcon() : nullptr;
    // The building's task icon is preferred as the anchor, with the focus target as the fallback
    // when there is no icon. The gaps in this view's placement are measured from whichever is
    // used.
    const engine::Transform* anchor = icon ? &icon->transform() : (b ? b->FocusTargetTransform() : nullptr);
    auto* rt = contentParent.Get() ? engine::ui::RectTransform::Of(*contentParent.Get()) : nullptr;
    auto* parent = engine::ui::RectTransform::Of(gameObject());
    if (anchor && rt && parent) placement.Place(*rt, *parent, *anchor);
}

void AllUpgradeDoneView::Update() {
    if (IsActive()) PlaceAtBuilding();
}

void AllUpgradeDoneView::OnConversationClick() {
    // Copied before Hide, since OnViewHideDone clears the member and the chat still needs the
    // building.
    engine::Ref<BaseBuilding> shown = building;
    Hide();
    if (auto* teller = story::StoryManager::Instance(); teller && shown.Get()) teller->ShowCurrentBuildingConversation(shown.Get());
}

void AllUpgradeDoneView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    building = nullptr;
    if (auto* areas = AreaManager::Instance()) areas->ShowTaskIcons();
}

}  // namespace dunmere::town::ui
