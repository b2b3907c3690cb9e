// InfoHandler opens the chain popup for an item id: it gathers the item's chain and its producers (or
// what it gives) and hands them to the first popup instance that is not open.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/ui/ChainInfoPopup.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::ui {

struct ItemInfoData {
    ItemId itemId;
    std::string itemName;
    std::vector<ItemId> chainIds;
    std::vector<ItemId> generatesByIds;
};

struct SourceInfoData {
    ItemId itemId;
    std::string itemName;
    std::vector<ItemId> chainIds;
    std::vector<ItemId> generatesIds;
};

class InfoHandler : public frame::Manager<InfoHandler> {
public:
    // --- Scene data ---
    std::vector<engine::Ref<MainItemInfoVIew>> mainItemInfoViews;

    // A plain item gets its chain and producers; material, hero and item chests what they give; sources
    // and the other chests their chain and what they give. An id the catalogue does not know opens nothing.
    void ShowInfo(ItemId itemId);
    void ShowSimpleItemInfo(const ItemInfoData& data);
    void ShowSourceInfo(const SourceInfoData& data);
    // The producers as the popup shows them: an undiscovered producer as itself, a discovered one as the
    // last tier of its chain discovered, left out when that is none, tier 0 or a plain item.
    static std::vector<ItemId> GeneratedByIds(const std::vector<ItemId>& generateByIds);

protected:
    // The popups start closed.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    // The first popup that is not open; none when all are.
    MainItemInfoVIew* GetMainItemInfoView() const;
};

}  // namespace dunmere::board::ui
