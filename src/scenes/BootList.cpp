/*
 * Reads the manager list from a file or from text; both ways end in the same Read, so they follow
 * the same rules. Read keeps the entries in file order and checks neither for duplicates nor
 * whether a name is registered; BuildIntroScene does the latter.
 */
#include "scenes/BootList.hpp"

#include "data/ContentReader.hpp"

namespace dunmere::scenes {

namespace {
constexpr const char* CANNOT_START = "the game cannot start";

std::optional<BootList> Read(const data::ContentReader& file) {
    if (!file.Ok()) return std::nullopt;
    const data::ContentValue managers = file.Root()["managers"];
    if (!managers.IsArray()) {
        managers.Error(std::string("expected the list of managers; ") + CANNOT_START);
        return std::nullopt;
    }
    BootList list;
    for (const data::ContentValue& e : managers.Elements()) {
        BootListEntry entry{"", frame::LoadingType::Auto};
        if (!e.ReadMember("name", entry.name) || entry.name.empty()) {
            e.Error("a manager without a name is left out");
            continue;
        }
        // Stands when the member is missing, as the result of ReadMember is not checked. A text
        // other than the two exact names drops the whole entry: "manual" does not count as
        // "Manual".
        std::string type = "Auto";
        e.ReadMember("loadingType", type);
        if (type == "Manual") {
            entry.loadingType = frame::LoadingType::Manual;
        } else if (type != "Auto") {
            e.Error("the unknown loading type \"" + type + "\"; the manager is left out");
            continue;
        }
        list.managers.push_back(std::move(entry));
    }
    // Catches an empty array as well as one whose entries were all dropped, so a returned list
    // holds at least one manager.
    if (list.managers.empty()) {
        managers.Error(std::string("no manager is left; ") + CANNOT_START);
        return std::nullopt;
    }
    return list;
}
}  // namespace

std::optional<BootList> BootList::Load(const std::filesystem::path& file) {
    return Read(data::ContentReader::Open(file, CANNOT_START));
}

std::optional<BootList> BootList::Parse(const std::string& text, const std::string& file) {
    return Read(data::ContentReader::Parse(text, file, CANNOT_START));
}

}  // namespace dunmere::scenes
