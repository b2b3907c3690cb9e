/*
 * Sets up a NudgeManager with one pointing hand and two lists of nudges read from content. The
 * hand is built first, with usable starting values, and the manager keeps a pointer to it; the
 * lists are read only if the file opened properly. Entries of both lists pass through the same
 * reader, which turns a kind name into a nudge object and then fills in its level range and hand
 * placement.
 */
#include "scenes/main/BuildNudges.hpp"

#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/LayoutValues.hpp"
#include "tutorial/NudgeHand.hpp"
#include "tutorial/NudgeManager.hpp"

namespace dunmere::scenes::main {

namespace {
// MIN_SPEED has to stay above zero, because its reciprocal serves as an upper bound below.
constexpr float MIN_SPEED = 0.05f, MAX_SPEED = 100.f;

// Nests three objects so that jobs don't collide: the root carries NudgeHand and is switched on
// and off, the middle one is the transform given to it as handObject, and the innermost holds the
// picture with its own size and pivot. The sprite and size set at the top are the starting values
// handed to the readers.
tutorial::NudgeHand& BuildHand(engine::GameObject& townViews, const data::ContentValue& json) {
    std::string sprite = "emoji:👇";
    engine::Vec2 size{150, 150};
    json.ReadMember("sprite", sprite);
    global::ReadVec(json["size"], size);
    engine::GameObject* root = UiChild(townViews, "NudgeHand", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::GameObject* animated = UiChild(*root, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The fingertip sits on the target: the picture stands on its pivot.
    engine::GameObject* picture = UiChild(*animated, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    // A pivot at the bottom centre puts the whole picture above the target: at the starting size
    // it reaches from 0 to 150 units up.
    engine::ui::RectTransform::Of(*picture)->SetPivot({0.5f, 0});
    auto& image = AddImage(*picture, "#FFFFFF", sprite);
    // Lets taps pass through the hand to the control it points at.
    image.raycastTarget = false;
    auto& hand = root->AddComponent<tutorial::NudgeHand>();
    hand.handObject = &animated->transform();
    hand.spriteRenderer = &image;
    json.ReadBounded("handInOutSpeed", hand.handInOutSpeed, MIN_SPEED, MAX_SPEED);
    // The bounds are the reciprocals of those for handInOutSpeed: 1 / 100 = 0.01 up to 1 / 0.05 =
    // 20.
    json.ReadBounded("tapSpeed", hand.tapSpeed, 1 / MAX_SPEED, 1 / MIN_SPEED);
    data::ReadCurve(json["scaleCurve"], hand.scaleAnimationCurve);
    root->SetActive(false);
    return hand;
}

// Appends to the list in file order without clearing it or dropping duplicates. An unknown or
// absent kind is reported and skipped, so one bad entry doesn't cost the others.
void ReadNudges(const data::ContentValue& list, std::vector<std::unique_ptr<tutorial::BaseNudge>>& out) {
    for (const data::ContentValue& entry : list.Elements()) {
        std::string kind;
        entry.ReadMember("kind", kind);
        auto nudge = tutorial::MakeNudge(kind);
        if (!nudge) {
            entry.Error("names no nudge kind (PlayButtonNudge, DiscoveryButtonNudge); left out");
            continue;
        }
        entry.ReadMember("startLevel", nudge->startLevel);
        entry.ReadMember("endLevel", nudge->endLevel);
        global::ReadVec(entry["offset"], nudge->offset);
        global::ReadVec(entry["handScale"], nudge->handScale);
        global::ReadVec(entry["handRotation"], nudge->handRotation);
        // The list takes ownership here; nudge is empty afterwards, so every field must be read
        // before this line.
        out.push_back(std::move(nudge));
    }
}
}  // namespace

void BuildNudges(engine::Scene& scene, engine::GameObject& townViews) {
    const auto file = data::ContentReader::Open(NUDGES_CONTENT, "idle nudges are off");
    const data::ContentValue json = file.Root();
    auto& nudges = scene.CreateGameObject("NudgeManager")->AddComponent<tutorial::NudgeManager>();
    nudges.nudgeHand = &BuildHand(townViews, json["hand"]);
    // The manager and its hand exist even when the file can't be used; both lists then stay as the
    // component made them, and isEnable and waitTime keep their defaults.
    if (!file.Ok()) return;
    json.ReadMember("isEnable", nudges.isEnable);
    json.ReadBounded("waitTime", nudges.waitTime, 0.5f, 600.f);
    ReadNudges(json["metaNudges"], nudges.metaNudges);
    ReadNudges(json["gameplayNudges"], nudges.gameplayNudges);
}

}  // namespace dunmere::scenes::main
