// The developer id tables: readable names for the integer ids designers fill into the data (item
// categories, currencies, materials, chests). CentralItemIdsSO is the central table of item categories the
// developer panel fills its drop-downs from; DebugIdsSO lists any containers to the log.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dunmere::devtools {

// Ids with their display names, in the designers' order.
struct StringIdsContainer {
    std::vector<std::pair<int, std::string>> itemIdMapping;
};

struct GroupIdsData {
    std::string groupName;
    std::shared_ptr<StringIdsContainer> idsContainer;
};

class CentralItemIdsSO {
public:
    static constexpr const char* FILE_NAME = "devtools/item_ids.json";

    // Searched in list order, each container in its own order.
    std::vector<GroupIdsData> groupIdsDatas;

    // Reads {"groups": [{"groupName": "...", "ids": [{"id": 16, "name": "Bakery"}, ...]}, ...]}; a file that
    // cannot be read gives an empty table, a value that does not read is left out, each with a log line.
    static CentralItemIdsSO Load(const std::string& file = FILE_NAME);
    static CentralItemIdsSO Parse(const std::string& text, const std::string& file = "id table");

    // The name of the first entry with the id; empty when none has it.
    std::string GetNameFromId(int id) const;
    // The id of the first entry of exactly that name; -1 when none has it.
    int GetIdFromName(const std::string& name) const;
    // Writes the whole table to the log at error level.
    void DebugIds() const;
};

class DebugIdsSO {
public:
    std::vector<std::shared_ptr<StringIdsContainer>> stringIdsContainers;
    // Writes every container to the log at error level, container by container.
    void DebugAllIds() const;
};

// The log text of a container's entries: {"name" , id}, one a line.
void AppendIdsText(std::string& out, const StringIdsContainer& container);

}  // namespace dunmere::devtools
