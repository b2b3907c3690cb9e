#include "scenes/main/TutorialLayer.hpp"

#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/TutorialDialogueView.hpp"
#include "tutorial/TutorialHand.hpp"
#include "tutorial/TutorialItemMover.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::scenes::main {

namespace {
// More dark pieces than a few holes ever need.
constexpr int OVERLAY_PIECES = 24;

struct Look {
    std::string handSprite = "emoji:👆";
    std::string burstSprite = "circle.png";
    float handSize = 170;
    float speed = 1, handInOutSpeed = 2, tapSpeed = 0.6f;
    std::string overlayColour = "#0D0A1AC0";  // its alpha is the picture's own; the fade takes it to 0.95 of it
    std::string frameColour = "#FFE9A8";
    std::string bubbleColour = "#FFF4DC";
    std::string textColour = "#4A3520";
    float fontSize = 46;
    engine::Vec2 bubbleSize{900, 230};
    engine::motion::AnimationCurve scaleCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

// A speed of 0 or below would freeze the hand: it is refused and the default kept.
void ReadSpeed(const data::ContentValue& json, std::string_view key, float& speed) {
    float read = speed;
    if (!json.ReadMember(key, read)) return;
    if (read > 0) {
        speed = read;
        return;
    }
    json[key].Error("a speed must be above 0; the default is kept");
}

Look ReadLook() {
    Look look;
    const auto file = data::ContentReader::Open(TUTORIAL_VIEW_CONTENT, "the built-in look is used");
    if (!file.Ok()) return look;
    const data::ContentValue json = file.Root();
    json.ReadMember("handSprite", look.handSprite);
    json.ReadMember("burstSprite", look.burstSprite);
    json.ReadBounded("handSize", look.handSize, 40.f, 600.f);
    ReadSpeed(json, "speed", look.speed);
    ReadSpeed(json, "handInOutSpeed", look.handInOutSpeed);
    ReadSpeed(json, "tapSpeed", look.tapSpeed);
    json.ReadMember("overlayColour", look.overlayColour);
    json.ReadMember("frameColour", look.frameColour);
    json.ReadMember("bubbleColour", look.bubbleColour);
    json.ReadMember("textColour", look.textColour);
    json.ReadBounded("fontSize", look.fontSize, 20.f, 90.f);
    data::ReadCurve(json["scaleCurve"], look.scaleCurve);
    data::ReadCurve(json["moveCurve"], look.moveCurve);
    return look;
}

engine::GameObject* Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
    return UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
}
}  // namespace

void BuildTutorialLayer(engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    const Look look = ReadLook();
    auto& view = AddView<tutorial::TutorialView>(registryObject, registry, "TutorialView", true);
    engine::GameObject& root = view.gameObject();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = TUTORIAL_CANVAS_ORDER;
    root.AddComponent<engine::ui::GraphicRaycaster>();
    engine::ui::RectTransform::Of(root)->Stretch();

    // The blocker takes every touch the highlight does not.
    engine::GameObject* blocker = FullScreen(root, "InputBlocker");
    AddImage(*blocker, "#00000000");
    blocker->SetActive(false);
    view.hiddenInpurBlocker = blocker;

    engine::GameObject* overlay = FullScreen(root, "BlackBackground");
    for (int i = 0; i < OVERLAY_PIECES; ++i) {
        engine::GameObject* piece = Centred(*overlay, "Dark", {10, 10});
        auto& image = AddImage(*piece, look.overlayColour);
        image.raycastTarget = false;
        piece->SetActive(false);
        view.overlayPieces.emplace_back(&image);
    }
    overlay->SetActive(false);
    view.blackBackground = overlay;
    view.overlayColor = engine::Color::FromHex(look.overlayColour.c_str());

    // Each hole has a soft frame, so the eye finds it.
    for (size_t i = 1; i < view.highlighters.size(); ++i) {
        engine::GameObject* frame = Centred(root, "Highlighter", {10, 10});
        engine::GameObject* glow = FullScreen(*frame, "Glow");
        auto& art = AddArt(*glow, look.frameColour, look::GLOW);
        art.raycastTarget = false;
        art.color.a = 0.35f;
        engine::ui::RectTransform::Of(*glow)->SetOffsetMin({-36, -36});
        engine::ui::RectTransform::Of(*glow)->SetOffsetMax({36, 36});
        frame->SetActive(false);
        view.highlighters[i] = frame;
    }

    engine::GameObject* handle = Centred(root, "HighlighterHandle", {10, 10});
    AddImage(*handle, "#00000000");
    auto& mover = handle->AddComponent<tutorial::TutorialItemMover>();
    engine::Ref<tutorial::TutorialView> self(&view);
    mover.clickEvent = [self] {
        if (auto* v = self.Get()) v->OnHighLighterClick();
    };
    mover.endDragEvent = [self] {
        if (auto* v = self.Get()) v->OnHighLighterDragEnd();
    };
    mover.reachesBoard = [self] {
        auto* v = self.Get();
        return v && v->ReachesBoard();
    };
    handle->SetActive(false);
    view.highlighterHandle = handle;

    engine::GameObject* bubble = Centred(root, "TutorialDialogue", look.bubbleSize);
    AddArt(*bubble, look.bubbleColour, look::PANEL).raycastTarget = false;
    auto& dialogue = bubble->AddComponent<tutorial::TutorialDialogueView>();
    engine::GameObject* textArea = FullScreen(*bubble, "Text");
    engine::ui::RectTransform::Of(*textArea)->SetOffsetMin({48, 30});
    engine::ui::RectTransform::Of(*textArea)->SetOffsetMax({-48, -30});
    auto& text = AddLabel(*textArea, "", look.fontSize, look.textColour);
    text.raycastTarget = false;
    text.wrap = true;
    dialogue.dialogueText = &text;
    dialogue.view = self;
    bubble->SetActive(false);
    view.tutorialDialogueView = &dialogue;

    engine::GameObject* handObject = Centred(root, "TutorialHand", {look.handSize, look.handSize});
    engine::GameObject* burst = Centred(*handObject, "TapBurst", {look.handSize * 0.7f, look.handSize * 0.7f});
    auto& burstImage = AddImage(*burst, "#FFFFFF", look.burstSprite);
    burstImage.raycastTarget = false;
    burst->SetActive(false);
    // The fingertip is the hand object's centre: the picture hangs below it.
    engine::GameObject* picture = UiChild(*handObject, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {look.handSize * 0.08f, -look.handSize * 0.42f},
                                          {look.handSize, look.handSize});
    auto& pictureImage = AddImage(*picture, "#FFFFFF", look.handSprite);
    pictureImage.raycastTarget = false;
    auto& hand = handObject->AddComponent<tutorial::TutorialHand>();
    hand.spriteRenderer = &pictureImage;
    hand.tapPs = &burstImage;
    hand.speed = look.speed;
    hand.handInOutSpeed = look.handInOutSpeed;
    hand.tapSpeed = look.tapSpeed;
    hand.scaleAnimationCurve = look.scaleCurve;
    hand.moveAnimationCurve = look.moveCurve;
    hand.view = self;
    handObject->SetActive(false);
    view.tutorialHand = &hand;
}

}  // namespace dunmere::scenes::main
