/*
 * Reads the panel's texts into a map by type and answers lookups from it. Load hands the file's
 * text to Parse, and both give none when the file as a whole cannot be used, while a single bad
 * entry costs only itself.
 */
#include "data/InfoFixedTextDataSO.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::data {

namespace {
// InfoType::None has no name here, so a file cannot supply a text for it.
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
    const auto file = ContentReader::Parse(text, INFO_TEXT_FILE, "the info panel shows no texts");
    if (!file.Ok()) return std::nullopt;
    InfoFixedTextDataSO asset;
    for (const auto& [name, value] : file.Root().Members()) {
        auto type = NAMES.find(name);
        if (type == NAMES.end()) {
            value.Error("is not a text of a known type; left out");
            continue;
        }
        // A value that does not read leaves no entry, and GetDiscriptionByType then logs an error
        // and returns an empty string for that type.
        if (std::string shown; value.Read(shown)) asset.infoDatas[type->second] = std::move(shown);
    }
    return asset;
}

std::optional<InfoFixedTextDataSO> InfoFixedTextDataSO::Load() {
    auto text = ReadContentFile(INFO_TEXT_FILE, "info texts");
    return text ? Parse(*text) : std::nullopt;
}

}  // namespace dunmere::data
