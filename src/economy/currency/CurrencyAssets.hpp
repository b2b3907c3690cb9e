// CurrencyAssets are the five currency assets as designers set them in content/currencies.json: storage
// keys, starting values, the energy cap and refill interval, and the XP table.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/CurrencyCoin.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "economy/currency/XP.hpp"

namespace dunmere::economy {

struct CurrencyAssets {
    std::unique_ptr<CurrencyCoin> coin;
    std::unique_ptr<CurrencyGems> gems;
    std::unique_ptr<CurrencyTimeBaseEnergy> energy;
    std::unique_ptr<PlayerLevel> level;
    std::unique_ptr<XP> xp;

    static constexpr const char* FILE_NAME = "currencies.json";

    // Reads {"coin": {...}, "gems": {...}, "energy": {..., "unitTimeUpdate"}, "xp": {..., "listOfXp"},
    // "level": {...}}. Content errors (a missing asset, a refill interval not above 0, an empty XP table or
    // a threshold not above 0) are logged and listed in `errors`; a file that cannot be read gives none.
    static std::optional<CurrencyAssets> Load(const std::filesystem::path& file, std::vector<std::string>* errors = nullptr);
    static std::optional<CurrencyAssets> Parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    // The assets of the game's content folder, or the built-in values when it cannot be read.
    static CurrencyAssets LoadFromContent();
    static CurrencyAssets Defaults();
};

}  // namespace dunmere::economy
