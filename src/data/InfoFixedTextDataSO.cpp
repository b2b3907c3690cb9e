#include "data/InfoFixedTextDataSO.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"

namespace dunmere::data {

namespace {
const std::map<std::string, InfoType> NAMES = {
    {"Default", InfoType::Default}, {"UndoSell", InfoType::UndoSell}, {"UndoDelete", InfoType::UndoDelete}};
}

std::string InfoFixedTextDataSO::GetDiscriptionByType(InfoType type) const {
    auto it = infoDatas.find(type);
    if (it != infoDatas.end()) return it->second;
    spdlog::error("info texts: no text for type {}", static_cast<int>(type));
    return {};
}

std::optional<InfoFixedTextDataSO> InfoFixedTextDataSO::Parse(const std::string& text) {
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    InfoFixedTextDataSO asset;
    for (const auto& [name, value] : j.items()) {
        auto type = NAMES.find(name);
        if (type == NAMES.end() || !value.is_string()) {
            spdlog::warn("info texts: \"{}\" is not a text of a known type; left out", name);
            continue;
        }
        asset.infoDatas[type->second] = value.get<std::string>();
    }
    return asset;
}

std::optional<InfoFixedTextDataSO> InfoFixedTextDataSO::Load() {
    auto text = ReadContentFile(INFO_TEXT_FILE, "info texts");
    return text ? Parse(*text) : std::nullopt;
}

}  // namespace dunmere::data
