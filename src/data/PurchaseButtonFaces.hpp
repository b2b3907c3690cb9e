// PurchaseButtonFaces is the designers' look of the purchase buttons (content/economy/purchase-buttons.json):
// size, plate colours per kind, the free and advertisement labels and the advertisement icon.
#pragma once

#include <filesystem>
#include <string>

#include "platform/JsonRecord.hpp"

namespace dunmere::data {

struct PurchaseButtonFaces {
    static constexpr const char* FILE_NAME = "economy/purchase-buttons.json";

    float width = 320;
    float height = 120;
    float fontSize = 48;
    std::string textColour = "#FFFFFF";
    std::string freeColour = "#43A047";
    std::string currencyColour = "#1E88E5";
    std::string iapColour = "#8E24AA";
    std::string adColour = "#FB8C00";
    std::string freeLabel = "Free";
    std::string adLabel = "Watch";
    std::string adSprite = "emoji:🎬";

    // The file's faces (a name relative to the content folder); the built-in ones, with a log line, when
    // it cannot be read.
    static PurchaseButtonFaces Load(const std::filesystem::path& file);
};
DUNMERE_RECORD(PurchaseButtonFaces, width, height, fontSize, textColour, freeColour, currencyColour, iapColour, adColour,
               freeLabel, adLabel, adSprite)

}  // namespace dunmere::data
