/*
 * Reads the developer id table from content and searches it in both directions. Load and Parse
 * differ only in where the text comes from and share one reader. Lookups walk the groups in list
 * order and stop at the first match, so an id or name that occurs twice resolves to its earlier
 * entry. The two log functions build their text with the same helper.
 */
#include "devtools/CentralItemIdsSO.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"

namespace dunmere::devtools {

namespace {

CentralItemIdsSO Read(const data::ContentReader& file) {
    CentralItemIdsSO table;
    if (!file.Ok()) return table;
    const data::ContentValue groups = file.Root()["groups"];
    if (!groups.IsArray()) {
        groups.Error("expected the list of id groups; the table is empty");
        return table;
    }
    for (const data::ContentValue& g : groups.Elements()) {
        GroupIdsData group;
        g.ReadMember("groupName", group.groupName);
        // The container is made before the ids are read, so a group without ids holds an empty
        // container and not a null one.
        group.idsContainer = std::make_shared<StringIdsContainer>();
        for (const data::ContentValue& e : g["ids"].Elements()) {
            int id = 0;
            std::string name;
            // Both halves are needed for a lookup, so an entry lacking one is dropped whole and
            // the rest of the group is still read.
            if (!e.ReadMember("id", id) || !e.ReadMember("name", name)) {
                e.Error("an id entry needs an id and a name; it is left out");
                continue;
            }
            group.idsContainer->itemIdMapping.emplace_back(id, std::move(name));
        }
        table.groupIdsDatas.push_back(std::move(group));
    }
    return table;
}

}  // namespace

CentralItemIdsSO CentralItemIdsSO::Load(const std::string& file) {
    return Read(data::ContentReader::Open(file, "the developer panel shows no categories"));
}

CentralItemIdsSO CentralItemIdsSO::Parse(const std::string& text, const std::string& file) {
    return Read(data::ContentReader::Parse(text, file, "the developer panel shows no categories"));
}

std::string CentralItemIdsSO::GetNameFromId(int id) const {
    for (const GroupIdsData& group : groupIdsDatas) {
        // The reader gives every group a container, but the list is public and may be filled by
        // hand, so null is passed over.
        if (!group.idsContainer) continue;
        for (const auto& [entryId, name] : group.idsContainer->itemIdMapping)
            if (entryId == id) return name;
    }
    return {};
}

int CentralItemIdsSO::GetIdFromName(const std::string& name) const {
    for (const GroupIdsData& group : groupIdsDatas) {
        if (!group.idsContainer) continue;
        for (const auto& [id, entryName] : group.idsContainer->itemIdMapping)
            if (entryName == name) return id;
    }
    // ItemUtility takes a negative answer as no category chosen, so ids in the table have to be 0
    // or more.
    return -1;
}

void AppendIdsText(std::string& out, const StringIdsContainer& container) {
    for (const auto& [id, name] : container.itemIdMapping) out += "{\"" + name + "\" , " + std::to_string(id) + "},\n";
}

void CentralItemIdsSO::DebugIds() const {
    std::string text;
    for (const GroupIdsData& group : groupIdsDatas)
        if (group.idsContainer) AppendIdsText(text, *group.idsContainer);
    // The text goes in as an argument, not as the format: its entries look like {"Bakery" , 16},
    // and their braces would be read as placeholders.
    spdlog::error("{}", text);
}

void DebugIdsSO::DebugAllIds() const {
    std::string text;
    for (const auto& container : stringIdsContainers)
        if (container) AppendIdsText(text, *container);
    spdlog::error("{}", text);
}

}  // namespace dunmere::devtools
