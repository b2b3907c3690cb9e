// InfoFixedTextDataSO holds the item info panel's fixed texts by kind of message.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace dunmere::data {

enum class InfoType { None = 0, Default = 1, UndoSell = 2, UndoDelete = 3 };

class InfoFixedTextDataSO {
public:
    inline static const std::string INFO_TEXT_FILE = "board/info_texts.json";

    std::map<InfoType, std::string> infoDatas;

    // Empty, with a log line, for a type without text.
    std::string GetDiscriptionByType(InfoType type) const;

    // Reads {"Default": "...", "UndoSell": "...", ...}; names it does not know are logged and left out.
    static std::optional<InfoFixedTextDataSO> Parse(const std::string& text);
    static std::optional<InfoFixedTextDataSO> Load();
};

}  // namespace dunmere::data
