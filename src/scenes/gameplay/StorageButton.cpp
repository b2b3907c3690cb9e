/*
 * Turns the place that the board screen reserved for storage into a working button with an icon
 * and a count badge. The Storage component on that place receives presses and holds the badge and
 * its label, so the screen must be built first; with no place set, nothing is added.
 */
#include "scenes/gameplay/StorageButton.hpp"

#include "board/ItemObject.hpp"
#include "board/ui/Storage.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::gameplay {

void BuildStorageButton(board::ui::GamePlayView& screen) {
    engine::GameObject* place = screen.storage.Get();
    if (!place) return;
    // The place is anchored at a single point, so sizeDelta is its full size. At the default 190
    // the icon is 117.8 wide and the badge 68.4.
    const engine::Vec2 size = engine::ui::RectTransform::Of(*place)->sizeDelta();
    auto& storage = place->AddComponent<board::ui::Storage>();
    tutorial::UITutorialObject::Mark(*place, tutorial::target::STORAGE_BUTTON);
    engine::Ref<board::ui::Storage> self(&storage);
    auto& button = AddButton(*place, "StorageButton", "", {0.5f, 0.5f}, {0, 0}, size, "#B07A45", [self] {
        if (auto* s = self.Get()) s->OnStorageClick();
    });
    engine::GameObject* icon = UiChild(button.gameObject(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, size * 0.62f);
    AddImage(*icon, "#FFFFFF", "emoji:🗃️").raycastTarget = false;

    const float badgeSide = size.x * 0.36f;
    engine::GameObject* badge = UiChild(*place, "Badge", {1, 1}, {1, 1}, {-badgeSide * 0.3f, -badgeSide * 0.3f},
                                        {badgeSide, badgeSide});
    AddArt(*badge, "#D2453A", look::BADGE).raycastTarget = false;
    auto& count = AddLabel(*badge, "0", badgeSide * 0.55f);
    count.bold = true;
    count.raycastTarget = false;
    storage.itemCountText = &count;
    storage.itemCountBadge = badge;

    // The drop target: dragged items are judged by what the board's picking finds under the finger.
    place->layer = board::BoardWorldLayer();
    // Same size as the button, so a drop and a press cover one area.
    place->AddComponent<engine::world2d::BoxCollider2D>().size = size;
}

}  // namespace dunmere::scenes::gameplay
