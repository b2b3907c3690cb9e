/*
 * Builds the start-up loading screen and the in-game wait popup on views that already exist, and
 * hands each view pointers to the widgets it is to update. The start-up screen begins from
 * built-in defaults that the layout content may override member by member, so its helpers take the
 * defaults as arguments and read the content over them. The wait popup has a fixed layout and
 * reads no content here.
 */
#include "scenes/global/LoadingScreen.hpp"

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/anim/Rotators.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/LayoutValues.hpp"

namespace dunmere::scenes::global {

namespace {
struct BarLayout {
    float anchorY = 0.2f;
    engine::Vec2 size{760, 44};
    std::string back = "#1B2E24", fill = "#E8A33D", textColour = "#F4E9D0";
    float textSize = 44;
};

// The layout comes in by value and doubles as the set of defaults: a member the content lacks
// keeps what the caller passed. The loading bar passes a plain BarLayout, the download bar a lower
// and thinner one.
BarLayout ReadBar(const data::ContentValue& json, BarLayout bar) {
    json.ReadMember("anchorY", bar.anchorY);
    ReadVec(json["size"], bar.size);
    json.ReadMember("back", bar.back);
    json.ReadMember("fill", bar.fill);
    json.ReadMember("textColour", bar.textColour);
    json.ReadMember("textSize", bar.textSize);
    return bar;
}

struct Bar {
    engine::GameObject* root = nullptr;
    frame::ui::RectFillBar* fill = nullptr;
    engine::ui::Text* text = nullptr;
};

// A plate with a fill growing from its left edge, and a line of text above it.
Bar MakeBar(engine::GameObject& parent, const std::string& name, const BarLayout& layout) {
    Bar bar;
    bar.root = UiChild(parent, name, {0.5f, layout.anchorY}, {0.5f, layout.anchorY}, {0, 0}, {layout.size.x, layout.size.y});
    AddImage(*bar.root, layout.back).raycastTarget = false;
    // Anchored along the plate's whole left edge, so the height of 0 means no difference from the
    // plate's height, while the width is a real width.
    engine::GameObject* fillObject = UiChild(*bar.root, "Fill", {0, 0}, {0, 1}, {0, 0}, {layout.size.x, 0});
    auto* fillRect = engine::ui::RectTransform::Of(*fillObject);
    // With the pivot on the left edge a change of width moves only the right end; a centred pivot
    // would make the fill grow both ways.
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    AddImage(*fillObject, layout.fill).raycastTarget = false;
    auto& fill = fillObject->AddComponent<frame::ui::RectFillBar>();
    fill.rectTransform = fillRect;
    fill.width = layout.size.x;
    fill.height = layout.size.y;
    fill.Fill(0);
    bar.fill = &fill;
    // The label is wider than the plate so that long progress lines fit: the built-in 760 bar with
    // 44 text gets a box of 960 by 70.4, placed 44 above the plate's top edge.
    engine::GameObject* label = UiChild(*bar.root, "Text", {0.5f, 1}, {0.5f, 1}, {0, layout.textSize}, {layout.size.x + 200, layout.textSize * 1.6f});
    bar.text = &AddLabel(*label, "", layout.textSize, layout.textColour);
    return bar;
}

void AddTitle(engine::GameObject& parent, const data::ContentValue& json, const std::string& name, std::string text,
              std::string colour, float size, float anchorY, bool bold) {
    json.ReadMember("text", text);
    json.ReadMember("colour", colour);
    json.ReadMember("size", size);
    json.ReadMember("anchorY", anchorY);
    engine::GameObject* g = UiChild(parent, name, {0.5f, anchorY}, {0.5f, anchorY}, {0, 0}, {1000, size * 1.7f});
    AddLabel(*g, text, size, colour).bold = bold;
}
}  // namespace

void BuildLoadingScreen(frame::ui::LoadingView& view) {
    const auto file = data::ContentReader::Open(LOADING_LAYOUT, "the built-in loading layout is used");
    const data::ContentValue json = file.Root();
    std::string background = "#2E4A3A";
    json.ReadMember("background", background);
    json.ReadBounded("managerTimeoutSeconds", view.managerTimeoutSeconds, 1.0, 600.0);
    engine::GameObject& g = view.gameObject();
    AddImage(g, background);
    AddTitle(g, json["title"], "Title", "Dunmere", "#F4E9D0", 120, 0.6f, true);
    AddTitle(g, json["subtitle"], "Subtitle", "", "#D8E6D0", 44, 0.54f, false);

    const Bar loading = MakeBar(g, "LoadingBar", ReadBar(json["loadingBar"], {}));
    view.fillImage = loading.fill;
    view.textLoadingProgress = loading.text;

    BarLayout downloadDefaults;
    downloadDefaults.anchorY = 0.13f;
    downloadDefaults.size = {600, 28};
    downloadDefaults.textSize = 34;
    // The root is kept for this bar as well, because the view shows and hides the whole of it; the
    // loading bar hands over only its fill and text.
    const Bar download = MakeBar(g, "DownloadBar", ReadBar(json["downloadBar"], downloadDefaults));
    view.downloadbar = download.root;
    view.downloadFillbar = download.fill;
    view.downloadProgressText = download.text;
    download.root->SetActive(false);
    // Comes after the fill and text are assigned, so the view starts from zero with its widgets in
    // place.
    view.SetLoadingBar(0);
}

void BuildInGameLoading(frame::ui::InGameLoadingView& view) {
    // The empty body makes Popup leave out its "Body" child, which frees the middle of the panel
    // for the hourglass and the line below it.
    engine::GameObject& panel = Popup(view, "Please wait", "", {760, 440});
    engine::GameObject* line = UiChild(panel, "Line", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {680, 100});
    view.loadingText = &AddLabel(*line, "", 44, POPUP_INK);
    // An hourglass that keeps turning over while the wait lasts.
    engine::GameObject* glass = UiChild(panel, "Hourglass", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {110, 110});
    AddImage(*glass, "#FFFFFF", "emoji:⏳").raycastTarget = false;
    auto& turning = glass->AddComponent<frame::ui::anim::RotationWithCurve>();
    turning.hourGlassRect = &glass->transform();
}

}  // namespace dunmere::scenes::global
