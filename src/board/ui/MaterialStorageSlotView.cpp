/*
 * Refreshes a storage slot on request: UpdateView asks the storage services about the material,
 * switches between the locked and unlocked parents, and then fills in the details.
 */
#include "board/ui/MaterialStorageSlotView.hpp"

#include <string>

#include "board/storage/StorageServices.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::board::ui {

namespace services = board::storage::services;

bool MaterialStorageSlotView::IsMaterialUnlocked() const { return services::HasMaterialEntry(MaterialId()); }

void MaterialStorageSlotView::UpdateView() {
    const bool unlocked = IsMaterialUnlocked();
    if (auto* locked = lockedParent.Get()) locked->SetActive(!unlocked);
    if (auto* open = unlockedParent.Get()) open->SetActive(unlocked);
    // A locked slot stops here, so sprite and amount are asked for only when an entry exists.
    if (!unlocked) return;
    if (auto* image = materialImage.Get()) image->SetSprite(services::MaterialSprite(MaterialId()));
    if (auto* text = materialAmountText.Get()) text->SetText(std::to_string(services::MaterialAmount(MaterialId())));
}

}  // namespace dunmere::board::ui
