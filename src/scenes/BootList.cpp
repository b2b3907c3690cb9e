#include "scenes/BootList.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace dunmere::scenes {

std::optional<BootList> BootList::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        spdlog::error("Boot list '{}' couldn't be read", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<BootList> BootList::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("managers") || !json["managers"].is_array()) {
        spdlog::error("Boot list doesn't parse: it needs a \"managers\" array");
        return std::nullopt;
    }
    BootList list;
    for (const auto& e : json["managers"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            spdlog::error("Boot list entry without a name left out: {}", e.dump());
            continue;
        }
        BootListEntry entry{e["name"].get<std::string>(), frame::LoadingType::Auto};
        const std::string type = e.value("loadingType", std::string("Auto"));
        if (type == "Manual") {
            entry.loadingType = frame::LoadingType::Manual;
        } else if (type != "Auto") {
            spdlog::error("Boot list entry '{}' has the unknown loading type '{}'; left out", entry.name, type);
            continue;
        }
        list.managers.push_back(std::move(entry));
    }
    return list;
}

}  // namespace dunmere::scenes
