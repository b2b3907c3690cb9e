/*
 * Builds the conversation screen: a framed panel with a scrolling column of rows, the buttons
 * below it and a full-screen tap layer over it. No rows are created up front; the view receives a
 * table that pairs dialogue types with functions, each of which adds one row under a given parent
 * and returns its view. Rows state their height through a layout element, the column stacks them,
 * and the size fitter makes the content as tall as the stack so that it can scroll. Creation order
 * matters in BuildChat, since later siblings lie above earlier ones and get taps first.
 */
#include "scenes/main/BuildStory.hpp"

#include "data/ContentReader.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/ConversationView.hpp"
#include "town/ui/DialogueViews.hpp"

namespace dunmere::scenes::main {

namespace {
using namespace town_palette;
using engine::Vec2;
using engine::ui::RectTransform;
using town::story::DialogueViewType;
using town::ui::ConversationView;

// The cells in TaskCard are spaced around the middle one, so another count needs the position
// formula changed as well.
constexpr int COST_CELLS = 3;

// Bubble sizes in canvas units.
constexpr float PORTRAIT = 130, PORTRAIT_MARGIN = 20, PLATE_WIDTH = 660, TEXT_INSET = 48, LINE_FONT = 40;
constexpr float CARD_HEIGHT = 340, SEPARATOR_HEIGHT = 70;

// Uses one anchor point for both corners, so the size is absolute and doesn't follow the parent.
// Raycasts are off, which keeps pictures laid over a button or the list from swallowing taps.
engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& colour, const std::string& sprite = "") {
    auto& image = AddImage(*UiChild(parent, name, anchor, anchor, position, size), colour, sprite);
    image.raycastTarget = false;
    return image;
}

// Creates an empty bold text; fixed captions are set by the caller, the rest through the view that
// stores the address.
engine::ui::Text& Line(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       float fontSize, const std::string& colour = INK) {
    auto& text = AddLabel(*UiChild(parent, name, anchor, anchor, position, size), "", fontSize, colour);
    text.bold = true;
    return text;
}

// A row of the chat's list, as tall as its layout element says.
engine::GameObject& Row(engine::Transform& parent, const std::string& name, float height, engine::ui::LayoutElement*& layout) {
    engine::GameObject* row = engine::ui::CreateUIObject(&parent.gameObject(), name);
    // Handed back through the reference parameter, so a view whose height changes can keep it.
    // TaskCard and Separator have fixed heights and ignore it.
    layout = &row->AddComponent<engine::ui::LayoutElement>();
    layout->preferredHeight = height;
    return *row;
}

// A character's line: the portrait on its side, the name over a plate that grows with the text.
town::ui::BaseDialogueView* TextLine(engine::Transform& parent, bool right) {
    engine::ui::LayoutElement* layout = nullptr;
    engine::GameObject& row = Row(parent, right ? "RightLine" : "LeftLine", 170, layout);
    auto& view = row.AddComponent<town::ui::TextDialogueView>();
    // The column takes row height from this element, so the view needs it to make room when the
    // bubble grows; 170 is only the starting value.
    view.layoutElement = layout;
    // One set of distances serves both sides: corner picks the top left or top right of the row,
    // and side turns each x offset inwards.
    const float side = right ? -1.f : 1.f;
    const Vec2 corner{right ? 1.f : 0.f, 1};

    // The centre lies 130 / 2 + 10 = 75 units from the edge, so the ring covers 10 to 140,
    // mirrored for a right-hand line.
    engine::ui::Image& ring = Picture(row, "Portrait", corner, {side * (PORTRAIT / 2 + 10), -PORTRAIT / 2 - 6}, {PORTRAIT, PORTRAIT},
                                      right ? "#CFE3B5" : "#F3D9A4", "circle.png");
    engine::ui::Image& face = Picture(ring.gameObject(), "Face", {0.5f, 0.5f}, {0, 0}, {PORTRAIT * 0.78f, PORTRAIT * 0.78f}, "#FFFFFF");
    view.characterImage = &face;
    // Only the face is given for flipping; the ring and the texts are outside it and would not be
    // mirrored.
    view.characterFlippable = RectTransform::Of(face.gameObject());

    // Comes to 130 + 20 + 10 = 160 units from the row's edge. The name is 400 wide and centred 200
    // further in, so it starts flush with the bubble.
    const float textStart = PORTRAIT + PORTRAIT_MARGIN + 10;
    engine::ui::Text& name = Line(row, "Name", corner, {side * (textStart + 200), -view.nameHeight / 2}, {400, view.nameHeight}, 34, SOFT_INK);
    name.alignment = right ? engine::TextAlign::MiddleRight : engine::TextAlign::MiddleLeft;
    view.characterName = &name;

    engine::GameObject* plate = UiChild(row, "Bubble", corner, corner, {side * textStart, -view.nameHeight}, {PLATE_WIDTH, 120});
    // Pivoting on the corner nearest the portrait keeps that corner fixed, so the plate grows
    // downwards and away from the portrait. The position is set again afterwards because it is now
    // measured from the new pivot.
    RectTransform::Of(*plate)->SetPivot(corner);
    RectTransform::Of(*plate)->SetAnchoredPosition({side * textStart, -view.nameHeight});
    AddImage(*plate, right ? "#DDEFC6" : "#FFFFFF", "panel.png").raycastTarget = false;
    view.bubblePlate = RectTransform::Of(*plate);
    engine::ui::Text& text = AddLabel(*UiChild(*plate, "Text", {0, 0}, {1, 1}, {0, 0}, {-TEXT_INSET, -view.textPadding}), "", LINE_FONT, INK);
    text.alignment = engine::TextAlign::MiddleLeft;
    view.dialogueText = &text;
    // Must equal the real width of the text area: 660 - 48 = 612, the same inset the stretched
    // text object uses. A different value would make line wrapping and measured height disagree.
    view.textWidth = PLATE_WIDTH - TEXT_INSET;
    return &view;
}

// The next step's card: what it costs and the button that builds it.
town::ui::BaseDialogueView* TaskCard(engine::Transform& parent) {
    engine::ui::LayoutElement* layout = nullptr;
    engine::GameObject& row = Row(parent, "NextTask", CARD_HEIGHT, layout);
    auto& view = row.AddComponent<town::ui::RunningMetaTaskDialogueView>();
    engine::GameObject* card = UiChild(row, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, CARD_HEIGHT});
    AddArt(*card, "#8A5A2B", look::PANEL).raycastTarget = false;
    AddArt(*UiChild(*card, "Paper", {0, 0}, {1, 1}, {0, 0}, {-14, -14}), "#F3DFB4", look::PANEL).raycastTarget = false;
    Line(*card, "Title", {0.5f, 1}, {0, -40}, {700, 56}, 38, SOFT_INK).SetText("Next task");
    for (int i = 0; i < COST_CELLS; ++i) {
        // The offsets are -230, 0 and 230. With cells 210 wide this leaves gaps of 20 and an outer
        // edge at 335, inside the card's half width of 380.
        engine::GameObject* cell = UiChild(*card, "Cost" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {float(i - 1) * 230, -135}, {210, 110});
        AddImage(*cell, PAPER).raycastTarget = false;
        auto& cost = cell->AddComponent<town::ui::MetaUpgradeCostView>();
        cost.costImage = &Picture(*cell, "Picture", {0, 0.5f}, {55, 0}, {80, 80}, "#FFFFFF");
        cost.costText = &Line(*cell, "Amount", {1, 0.5f}, {-60, 0}, {110, 70}, 40);
        cost.rightTick = &Picture(*cell, "Tick", {1, 1}, {-16, -16}, {36, 36}, "#FFFFFF", "emoji:✅");
        // Cells are stored from left to right, so an index in upgradeCostViews is also a place on
        // the card.
        view.upgradeCostViews.emplace_back(&cost);
    }
    engine::Ref<town::ui::RunningMetaTaskDialogueView> self(&view);
    auto& build = AddButton(*card, "Build", "", {0.5f, 0}, {0, 70}, {380, 100}, "#5DBB4A",
                            [self] { if (auto* v = self.Get()) v->OnBuildClick(); });
    // The button is created without a caption, and its text child is then fetched to set wording
    // and font size. The result is dereferenced unchecked, so this relies on AddButton creating a
    // Text even for an empty caption; true includes inactive children in the search.
    auto& label = *build.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    label.SetText("BUILD");
    label.fontSize = 44;
    view.buildButton = &build;
    return &view;
}

// Marks a finished step with a rule across the row. The plate is added after the line to cover its
// middle, and the mark comes last to sit on the plate.
town::ui::BaseDialogueView* Separator(engine::Transform& parent) {
    engine::ui::LayoutElement* layout = nullptr;
    engine::GameObject& row = Row(parent, "StepDone", SEPARATOR_HEIGHT, layout);
    auto& view = row.AddComponent<town::ui::CompletedMetaTaskDialogueView>();
    Picture(row, "Line", {0.5f, 0.5f}, {0, 0}, {720, 4}, "#C9B48A");
    Picture(row, "Plate", {0.5f, 0.5f}, {0, 0}, {100, 60}, PAPER);
    Picture(row, "Mark", {0.5f, 0.5f}, {0, 0}, {52, 52}, "#FFFFFF", "emoji:✨");
    return &view;
}

void BuildChat(ConversationView& view) {
    engine::GameObject& root = view.gameObject();
    AddImage(*FullScreen(root, "Veil"), "#00000066");
    // Stretched to the screen less a margin: 30 units at each side, and 400 in height split into
    // 230 above and 170 below by the shift of -30.
    engine::GameObject* panel = UiChild(root, "Panel", {0, 0}, {1, 1}, {0, -30}, {-60, -400});
    AddArt(*panel, "#8A5A2B", look::PANEL).raycastTarget = true;
    AddArt(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-24, -24}), PAPER, look::PANEL).raycastTarget = false;
    view.titleText = &Line(*panel, "Title", {0.5f, 1}, {0, -75}, {640, 80}, 58);
    view.buildingLevelStatsText = &Line(*panel, "Level", {0.5f, 1}, {0, -140}, {640, 50}, 38, SOFT_INK);

    // The list of bubbles, newest at the bottom.
    engine::GameObject* chat = UiChild(*panel, "Chat", {0, 0}, {1, 1}, {0, 20}, {-48, -400});
    // The mask on the same object takes its shape from this image, so the image can't be dropped;
    // showMaskGraphic keeps it visible as the list's background.
    AddImage(*chat, "#F7EBCF");
    chat->AddComponent<engine::ui::Mask>().showMaskGraphic = true;
    auto& scroll = chat->AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    engine::GameObject* content = UiChild(*chat, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge, added rows lengthen the content downwards and the first row
    // keeps its place.
    RectTransform::Of(*content)->SetPivot({0.5f, 1});
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.padding = {24, 24, 28, 28};
    column.spacing = 26;
    // Keeps rows at the height their layout elements ask for instead of stretching them over spare
    // space.
    column.childForceExpandHeight = false;
    content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = RectTransform::Of(*content);
    auto& ensure = chat->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    // The chat object is both the masked area and the viewport, so what counts as visible for
    // scrolling matches what is drawn.
    ensure._viewportTransform = RectTransform::Of(*chat);
    ensure._content = RectTransform::Of(*content);
    view.scrollRect = &scroll;
    view.scrollRectEnsureVisible = &ensure;
    view.contentParent = &content->transform();
    view.verticalLayout = RectTransform::Of(*content);

    engine::Ref<ConversationView> self(&view);
    // Turns a method of the view into a click handler. The returned lambda copies both the
    // reference and the method pointer, so it stays valid after BuildChat returns, and it does
    // nothing once the view is gone.
    auto call = [self](void (ConversationView::*method)()) {
        return [self, method] { if (auto* v = self.Get()) (v->*method)(); };
    };
    view.doneButton = &AddButton(*panel, "Done", "DONE", {0.5f, 0}, {0, 110}, {420, 130}, "#5DBB4A", call(&ConversationView::OnDoneClick))
                           .gameObject();
    auto& top = AddButton(*panel, "MoveTop", "", {1, 0}, {-120, 110}, {130, 130}, "#E8B04A", call(&ConversationView::OnMoveToTopClick));
    Picture(top.gameObject(), "Arrow", {0.5f, 0.5f}, {0, 0}, {84, 84}, "#FFFFFF", "emoji:⬆️");
    view.moveTopButton = &top.gameObject();

    // While lines are to come, a tap anywhere brings the next one; skip sits above it.
    engine::GameObject* tap = FullScreen(root, "TapToNext");
    // Fully transparent, but the image is needed: without a graphic the layer would receive no
    // taps. While active it also covers the Done and MoveTop buttons, which were created earlier.
    AddImage(*tap, "#00000000");
    tap->AddComponent<engine::ui::Button>().onClick.Register(tap, "click", call(&ConversationView::OnNextDialogueClick));
    Line(*tap, "Hint", {0.5f, 0}, {0, 280}, {800, 70}, 42, SOFT_INK).SetText("Tap to continue");
    view.tapToNextButton = tap;
    // Has to be created after the tap layer, or a tap on it would bring the next line instead of
    // skipping.
    auto& skip = AddButton(root, "Skip", "", {1, 1}, {-160, -300}, {200, 90}, "#D9634C", call(&ConversationView::OnSkipClick));
    auto& skipLabel = *skip.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    skipLabel.SetText("SKIP");
    skipLabel.fontSize = 40;
    view.skipButton = &skip.gameObject();

    // Both text types share TextLine and differ only in the flag for the side. Every function
    // builds a new row on each call, so one type can appear many times in a chat.
    view.dialogueViewDatas = {
        {DialogueViewType::LeftTextDialogue, [](engine::Transform& p) { return TextLine(p, false); }},
        {DialogueViewType::RightTextDialogue, [](engine::Transform& p) { return TextLine(p, true); }},
        {DialogueViewType::RunningMetaTaskDialogue, TaskCard},
        {DialogueViewType::CompletedMetaTaskDialogue, Separator},
    };
    // Only the scroll speed is taken from this file here; the layout above doesn't depend on it.
    const auto values = data::ContentReader::Open(ConversationView::FILE_NAME, "the chat keeps its built-in look");
    view.scrollSpeed = ConversationView::ReadScrollSpeed(values.Root());
}
}  // namespace

// Registers the view before filling it, because BuildChat hangs all parts on the view's own
// object.
void BuildStory(engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    BuildChat(AddView<ConversationView>(registryObject, registry, "ConversationView", false));
}

}  // namespace dunmere::scenes::main
