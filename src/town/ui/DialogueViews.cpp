/*
 * Fills the chat's bubbles from their entries and carries a press on the card's build button
 * through to the upgrade popup. Each SetView casts the entry to the kind it expects and copes with
 * another kind. The card's press closes the chat, which destroys the card itself, so the remaining
 * steps run in a BuildHandOff on an object in the persistent scene. That object taps the task
 * icon, waits, presses the popup's build button and destroys itself in Finish. Its static running_
 * reference allows one hand-off at a time.
 */
#include "town/ui/DialogueViews.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Assets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/CameraManager.hpp"
#include "town/story/StoryManager.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/ConversationView.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town::ui {

namespace {
constexpr float POP_IN_RATE = 3.3333333f;  // the bubble grows in 0.3 s

BuildingUpgradeView* UpgradePopup() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<BuildingUpgradeView>() : nullptr;
}
}  // namespace

void BaseDialogueView::Show() { gameObject().SetActive(true); }

// --- A character's line ------------------------------------------------------------------------------------

TextDialogueView::TextDialogueView() : scaleCurve(engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

void TextDialogueView::SetView(const story::DialoguePtr& entry) {
    const auto* line = dynamic_cast<const story::TextDialogueData*>(entry.get());
    if (!line) return;
    // Stands in for the speaker when there is no StoryManager, so the line's text is still shown.
    static const story::CharacterData nobody{"", false, "emoji:🙂"};
    const auto* teller = story::StoryManager::Instance();
    const story::CharacterData& speaker = teller ? teller->GetCharacterData(line->customerId) : nobody;
    if (auto* image = characterImage.Get()) image->SetSprite(speaker.characterSprite);
    // The sign is put on the absolute width, so calling SetView again does not flip the portrait
    // back: 0.8 becomes -0.8 for a flipped speaker, and stays -0.8 the next time.
    if (auto* portrait = characterFlippable.Get())
        portrait->localScale.x = std::fabs(portrait->localScale.x) * (speaker.isFlip ? -1.f : 1.f);
    if (auto* name = characterName.Get()) name->SetText(speaker.characterName);
    engine::ui::Text* text = dialogueText.Get();
    if (text) text->SetText(line->dialogueText);

    // The plate grows with the text; the row holds the name over the plate, or the portrait, whichever is taller.
    const float textHeight = text ? engine::Assets::MeasureText(line->dialogueText, text->fontSize, textWidth).y : 0;
    // With the default sizes, a text 40.3 high gives a plate of 41 + 56 = 97, and 52 + 97 = 149
    // leaves the row at its minimum of 170. A text 100 high gives a plate of 156 and a row of 208.
    const float plateHeight = std::ceil(textHeight) + textPadding;
    if (auto* plate = bubblePlate.Get()) plate->SetSizeDelta({plate->sizeDelta().x, plateHeight});
    if (auto* layout = layoutElement.Get()) layout->preferredHeight = std::max(minHeight, nameHeight + plateHeight);

    // A bubble filled while it or a parent is inactive skips the growth and keeps its present
    // scale.
    if (gameObject().activeInHierarchy()) StartRoutine(PopIn());
}

// Grows the height alone, from the curve, while width and depth keep their starting scale; at the
// end all three are set to 1. The chat's layout is rebuilt on each step so that the list follows
// the changing height.
engine::Routine TextDialogueView::PopIn() {
    engine::Transform& t = transform();
    const engine::Vec3 start = t.localScale;
    float progress = 0;
    while (progress < 1) {
        progress += float(engine::Time::deltaTime) * POP_IN_RATE;
        t.localScale = engine::Vec3(start.x, engine::Clamp01(scaleCurve.Evaluate(progress)), start.z);
        if (auto* chat = conversationView.Get()) chat->RebuildLayout();
        co_await engine::NextFrame{};
    }
    t.localScale = engine::Vec3::One();
}

// --- The next step's card ------------------------------------------------------------------------------------

void RunningMetaTaskDialogueView::SetView(const story::DialoguePtr& entry) {
    card_ = std::dynamic_pointer_cast<const story::RunningMetaTaskDialogueData>(entry);
    baseBuilding = card_ ? card_->baseBuilding.Get() : nullptr;
    const UpgradeStepData* step = card_ ? card_->Step() : nullptr;
    // Goes through the cells, not the costs: with two costs and three cells, the first two are
    // filled and the third is hidden. Costs beyond the last cell are not shown.
    for (size_t i = 0; i < upgradeCostViews.size(); ++i) {
        MetaUpgradeCostView* cell = upgradeCostViews[i].Get();
        if (!cell) continue;
        if (step && i < step->upgradeCosts.size()) {
            cell->SetView(*step->upgradeCosts[i]);
            cell->ShowView();
        } else {
            cell->HideView();
        }
    }
    // Worked out once, when the card is filled; OnBuildClick relies on this stored answer.
    canBuild_ = card_ && card_->IsEnoughCurrency();
    if (auto* button = buildButton.Get()) button->interactable = canBuild_;
}

void RunningMetaTaskDialogueView::OnBuildClick() {
    // Copied to a local first, since the member goes away with the bubble when the chat closes
    // below.
    BaseBuilding* b = baseBuilding.Get();
    if (!canBuild_ || !b || BuildHandOff::IsRunning()) return;
    if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(false);
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->HideView<BuildingUpgradeView>();
    if (auto* chat = conversationView.Get()) {
        // Must come before Hide: otherwise the end of the chat's closing could call
        // ContinueTownFlow, which would compete with the hand-off for the town.
        chat->SetCanAutoFocusOnFirstTask(false);
        chat->Hide();
    }
    // The chat's closing has just destroyed this bubble: from here on only the hand-off acts.
    BuildHandOff::Start(*b);
}

// --- The hand-off from the card to the build -------------------------------------------------------------------

BuildHandOff* BuildHandOff::Start(BaseBuilding& b) {
    engine::World* world = engine::World::Current();
    if (!world || IsRunning()) return nullptr;
    engine::GameObject* go = world->PersistentScene().CreateGameObject("BuildHandOff");
    auto& handOff = go->AddComponent<BuildHandOff>();
    // The references and running_ are filled before the routine starts, because Run reads them and
    // IsRunning must already answer true.
    handOff.building = &b;
    handOff.icon = b.TaskIcon();
    running_ = &handOff;
    frame::EventSystemHelper::DisableInput();
    handOff.StartRoutine(handOff.Run());
    return &handOff;
}

bool BuildHandOff::IsRunning() { return running_.Get() != nullptr; }

void BuildHandOff::LateUpdate() {
    // Views that finish opening or closing, and the camera at the end of its visit, give input back; until
    // the build has started the last word of every frame is this one.
    if (!done_) frame::EventSystemHelper::DisableInput();
}

engine::Routine BuildHandOff::Run() {
    co_await engine::WaitSeconds{float(ICON_TAP_DELAY)};
    // The building is looked up again after each wait, as it may have been destroyed meanwhile.
    BaseBuilding* b = building.Get();
    if (!b) {
        Finish(false);
        co_return;
    }
    b->ShowTaskIcon();
    // Prefers the icon noted at the start and falls back on the building's present one, which
    // ShowTaskIcon may have just brought up.
    MetaTaskIcon* tapped = icon.Get() ? icon.Get() : b->TaskIcon();
    if (!tapped) {
        Finish(false);
        co_return;
    }
    tapped->OnClick();
    // The remaining 0.3 s, so that the press comes 0.5 s after the start.
    co_await engine::WaitSeconds{float(BUILD_PRESS_DELAY - ICON_TAP_DELAY)};
    BuildingUpgradeView* popup = UpgradePopup();
    b = building.Get();
    // The popup must be open for this very building; pressing build in one that shows another
    // building would pay for the wrong step.
    const bool forThisBuilding = b && popup && popup->IsActive() && popup->Building() == b;
    if (forThisBuilding) popup->OnBuildClick();
    // IsPaying is read after the press and tells whether the build really began; the && keeps a
    // null popup from being read.
    Finish(forThisBuilding && popup->IsPaying());
}

void BuildHandOff::Finish(bool buildStarted) {
    // Set first, so that a LateUpdate before the object is gone does not lock the input again.
    done_ = true;
    running_.Reset();
    if (!buildStarted) {
        // Nothing is paying: the player gets the town back as it stands.
        frame::EventSystemHelper::EnableInput();
        if (auto* camera = CameraManager::Instance()) camera->CanCameraMove(true);
    }
    DestroyGameObject();
}

}  // namespace dunmere::town::ui
