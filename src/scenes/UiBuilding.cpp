/*
 * Builds interface objects in layers: UiChild and FullScreen make the rectangles, AddImage and
 * AddLabel put graphics on them, and the other helpers combine these into pictures, lines,
 * buttons, scroll views and fill bars. What they return lives on objects in the scene's tree, so
 * callers go on adjusting it in place. Graphics that only decorate have raycastTarget switched
 * off, which lets a click reach the button behind them. A plate needs its size before
 * AddPlateLabel measures it.
 */
#include "scenes/UiBuilding.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/ui/RectFillBar.hpp"

namespace dunmere::scenes {

using engine::ui::RectTransform;

engine::ui::Canvas& MakeCanvas(engine::GameObject& g, int sortingOrder, engine::Camera* camera) {
    // An object that already has a RectTransform keeps it along with its placement. A plain
    // transform is swapped first, because canvas children are laid out by rectangles.
    if (!RectTransform::Of(g)) g.UseTransform<RectTransform>();
    auto& canvas = g.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    if (camera) {
        canvas.renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
        canvas.worldCamera = camera;
    }
    g.AddComponent<engine::ui::CanvasScaler>();
    g.AddComponent<engine::ui::GraphicRaycaster>();
    return canvas;
}

engine::GameObject* UiChild(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* g = engine::ui::CreateUIObject(&parent, name);
    RectTransform& rt = *RectTransform::Of(*g);
    // Anchors are set first, since the size delta and the anchored position are both measured from
    // them. With both anchors at {0.5, 1} and position {0, -80}, the centre sits 80 units below
    // the middle of the parent's top edge.
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

engine::GameObject* FullScreen(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* g = engine::ui::CreateUIObject(&parent, name);
    RectTransform::Of(*g)->Stretch();
    return g;
}

engine::ui::Image& AddImage(engine::GameObject& g, const std::string& colorHex, const std::string& sprite) {
    auto& image = g.AddComponent<engine::ui::Image>();
    image.color = engine::Color::FromHex(colorHex.c_str());
    image.SetSprite(sprite);
    return image;
}

engine::ui::Image& UseArt(engine::ui::Image& image, const ArtPiece& piece) {
    image.SetSprite(piece.sprite);
    // PANEL, with border 40, is sliced 40 units in from each side; BADGE, with border 0, is
    // stretched whole. The sides are written even for 0, so an image that changes piece keeps no
    // old border.
    image.type = piece.border > 0 ? engine::ImageType::Sliced : engine::ImageType::Simple;
    for (float& side : image.border) side = piece.border;
    return image;
}

engine::ui::Image& AddArt(engine::GameObject& g, const std::string& colorHex, const ArtPiece& piece) {
    return UseArt(AddImage(g, colorHex), piece);
}

engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& text, float fontSize,
                           const std::string& colorHex) {
    engine::GameObject* g = FullScreen(parent, "Label");
    auto& label = g->AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = engine::TextAlign::MiddleCenter;
    label.color = engine::Color::FromHex(colorHex.c_str());
    // The label covers its whole parent, so as a raycast target it would take the clicks meant for
    // the plate under it.
    label.raycastTarget = false;
    return label;
}

engine::ui::ScrollRect& AddVerticalScroll(engine::GameObject& area) {
    // The mask needs a graphic for its shape, and this fully transparent one also catches drags
    // that start between the items.
    AddImage(area, "#00000000");
    area.AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    auto& scroll = area.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    // Content starts with no height of its own. With the pivot on its top edge it grows downwards
    // once it is given one, so the first row stays at the top.
    engine::GameObject* content = UiChild(area, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    RectTransform::Of(*content)->SetPivot({0.5f, 1});
    scroll.content = RectTransform::Of(*content);
    return scroll;
}

engine::ui::Image& AddPicture(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& colorHex, const std::string& sprite) {
    auto& image = AddImage(*UiChild(parent, "Picture", anchor, anchor, position, size), colorHex, sprite);
    image.raycastTarget = false;
    return image;
}

engine::ui::Text& AddLine(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                          float fontSize, const std::string& colorHex) {
    // The Text returned is on the "Label" child that AddLabel makes; the rectangle with the given
    // position and size is that child's parent.
    auto& text = AddLabel(*UiChild(parent, "Text", anchor, anchor, position, size), "", fontSize, colorHex);
    text.bold = true;
    text.shrinkToFit = true;
    return text;
}

engine::ui::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              const std::string& colorHex, std::function<void()> onClick) {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, size);
    AddArt(*g, colorHex, look::BUTTON);
    auto& button = g->AddComponent<engine::ui::Button>();
    button.onClick.Register(g, "click", std::move(onClick));
    AddPlateLabel(*g, label, 56);
    return button;
}

engine::ui::Text& AddPlateLabel(engine::GameObject& plate, const std::string& text, float fontSize,
                                const std::string& colorHex) {
    auto& label = AddLabel(plate, text, fontSize, colorHex);
    label.bold = true;
    label.shrinkToFit = true;
    const engine::Rect outer = RectTransform::Of(plate)->rect();
    // The margin is a tenth of the shorter side but at least 12, and half of it is used above and
    // below. A 380 x 130 plate gets 13 at the sides and 6.5 above and below; an 84 x 84 tile would
    // get 8.4, so it takes 12 and 6.
    const float margin = std::max(12.f, std::min(outer.width, outer.height) * 0.1f);
    RectTransform& inset = *label.rectTransform();
    inset.SetOffsetMin({margin, margin / 2});
    inset.SetOffsetMax({-margin, -margin / 2});
    return label;
}

frame::ui::RectFillBar& AddFillBar(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size, const std::string& trackColour, const std::string& fillColour) {
    engine::GameObject* track = UiChild(parent, name, anchor, anchor, position, size);
    AddImage(*track, trackColour, "panel.png").raycastTarget = false;
    // Anchor and pivot are both at the left middle, so a change of width moves only the right end.
    engine::GameObject* fill = UiChild(*track, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, size);
    engine::ui::RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    AddImage(*fill, fillColour).raycastTarget = false;
    auto& bar = fill->AddComponent<frame::ui::RectFillBar>();
    bar.rectTransform = engine::ui::RectTransform::Of(*fill);
    bar.width = size.x;
    bar.height = size.y;
    // Fill comes last because the bar needs its rectangle and full size first. The bar component
    // is on the "Fill" child and not on the track, so the track is reached through its parent.
    bar.Fill(0);
    return bar;
}

}  // namespace dunmere::scenes
