// ItemDataSOHandler looks items and merge chains up by id for the whole game. It reads the catalogue
// containers from content when it is created; the containers are searched in list order and the first
// that holds a category decides for it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CategoryDataSO.hpp"
#include "data/ContentReader.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {

class ItemDataSOHandler : public frame::Manager<ItemDataSOHandler> {
public:
    // The catalogue files under content/, in search order.
    inline static const std::vector<std::string> CATALOGUE_FILES = {"board/catalogue.json"};

    // Reads {"categories": [{"categoryId", "categoryName", "generateByIds", "items": [asset, ...]}, ...]},
    // each asset with its "Itemtype" and shared members plus its kind's own. A file that is missing or
    // does not parse gives none; a category already in the container is logged and left out. Each value that
    // does not read keeps its default, with an error line naming the file and the key.
    static std::unique_ptr<data::ItemDataContainerSO> LoadContainer(const std::filesystem::path& file);
    static std::unique_ptr<data::ItemDataContainerSO> ParseContainer(const std::string& text,
                                                                     const std::string& file = "item catalogue");

    // Scene data (tests fill it); when empty at creation the content files are read.
    std::vector<std::unique_ptr<data::ItemDataContainerSO>> itemDataContainerSOs;

    // The asset of the item, or none: the first container holding the category answers, even with none.
    const data::BaseItemDataSO* GetBaseItemDataSO(ItemId itemId) const;
    const data::CategoryDataSO* GetCategoryDataSO(int32_t categoryId) const;
    const data::CategoryDataSO* GetCategoryDataSO(ItemId itemId) const { return GetCategoryDataSO(itemId.categoryId); }
    // Empty (with a log line) for an id the catalogue does not know.
    std::string GetCategoryName(int32_t categoryId) const;
    std::string GetItemName(ItemId itemId) const;
    // "3_Tools" for tier 3 of the chain named Tools.
    std::string GetAnalyticsItemName(ItemId itemId) const;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    static std::unique_ptr<data::ItemDataContainerSO> ReadContainer(const data::ContentReader& file);
};

}  // namespace dunmere::board
