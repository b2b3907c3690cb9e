/*
 * Builds the five currency objects from JSON text, or from built-in numbers when there is no
 * usable file. Text that does not parse or whose root is not an object gives nothing; smaller
 * faults are logged and do not stop the build, so a returned set may come with a filled error
 * list. The level object has to exist before the XP object, which takes a plain pointer to it.
 */
#include "economy/currency/CurrencyAssets.hpp"

#include <fstream>
#include <sstream>

#include "platform/JsonParse.hpp"
#include <spdlog/spdlog.h>

#include "platform/Platform.hpp"

namespace dunmere::economy {
namespace {

using Json = nlohmann::json;

struct Reader {
    std::vector<std::string>* errors;
    void Error(const std::string& message) {
        spdlog::error("currencies: {}", message);
        if (errors) errors->push_back(message);
    }
    // The pointer leads into root and lasts only as long as it does; null marks a missing asset,
    // which KeyOr and IntOr accept.
    const Json* Asset(const Json& root, const char* name) {
        if (root.contains(name) && root[name].is_object()) return &root[name];
        Error(std::string("the asset \"") + name + "\" is missing");
        return nullptr;
    }
};

std::string KeyOr(const Json* asset, const std::string& fallback) {
    if (asset && asset->contains("prefsKey") && (*asset)["prefsKey"].is_string()) {
        auto key = (*asset)["prefsKey"].get<std::string>();
        if (!key.empty()) return key;
    }
    return fallback;
}

// A number written as 5.0 counts as a float and gives the fallback, without an error.
int IntOr(const Json* asset, const char* member, int fallback) {
    if (asset && asset->contains(member) && (*asset)[member].is_number_integer()) return (*asset)[member].get<int>();
    return fallback;
}

}  // namespace

std::optional<CurrencyAssets> CurrencyAssets::Parse(const std::string& text, std::vector<std::string>* errors) {
    Reader r{errors};
    std::string error;
    const std::optional<Json> parsed = platform::ParseJson<Json>(text, &error);
    if (!parsed) {
        r.Error("the file does not parse: it is " + error);
        return std::nullopt;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        r.Error("the file is not an object");
        return std::nullopt;
    }
    const Json* coin = r.Asset(root, "coin");
    const Json* gems = r.Asset(root, "gems");
    const Json* energy = r.Asset(root, "energy");
    const Json* xp = r.Asset(root, "xp");
    const Json* level = r.Asset(root, "level");

    CurrencyAssets a;
    a.coin = std::make_unique<CurrencyCoin>(KeyOr(coin, "Coins"), IntOr(coin, "defaultValue", 0));
    a.gems = std::make_unique<CurrencyGems>(KeyOr(gems, "Gems"), IntOr(gems, "defaultValue", 0));
    const int interval = IntOr(energy, "unitTimeUpdate", 0);
    // A missing energy asset has already been reported, so it does not get a second error here.
    if (energy && interval <= 0) r.Error("the energy refill interval must be above 0 seconds");
    a.energy = std::make_unique<CurrencyTimeBaseEnergy>(KeyOr(energy, "Energy"), IntOr(energy, "defaultValue", 0),
                                                        interval);
    a.level = std::make_unique<PlayerLevel>(KeyOr(level, "PlayerLevel"), IntOr(level, "defaultValue", 0));
    std::vector<int> table;
    if (xp && xp->contains("listOfXp") && (*xp)["listOfXp"].is_array()) {
        for (const auto& entry : (*xp)["listOfXp"]) {
            // The type is tested first, since get on a text entry would throw. A refused entry is
            // dropped and later ones move up: 10, 0, 35 becomes 10, 35.
            if (!entry.is_number_integer() || entry.get<int>() <= 0) {
                r.Error("every XP threshold must be a whole number above 0");
                continue;
            }
            table.push_back(entry.get<int>());
        }
    }
    if (xp && table.empty()) r.Error("the XP table is empty: the player level can never rise");
    // The pointer to the level stays valid when the struct is moved, because the unique_ptr hands
    // over the same object; xp is declared after level and so is destroyed first.
    a.xp = std::make_unique<XP>(KeyOr(xp, "XP"), IntOr(xp, "defaultValue", 0), a.level.get(), std::move(table));
    return a;
}

std::optional<CurrencyAssets> CurrencyAssets::Load(const std::filesystem::path& file, std::vector<std::string>* errors) {
    std::ifstream in(file);
    if (!in) {
        spdlog::error("currencies: {} cannot be read", file.string());
        if (errors) errors->push_back("cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), errors);
}

// Uses the same storage keys as the fallbacks in Parse, so saved values are found either way.
CurrencyAssets CurrencyAssets::Defaults() {
    CurrencyAssets a;
    a.coin = std::make_unique<CurrencyCoin>("Coins", 100);
    a.gems = std::make_unique<CurrencyGems>("Gems", 20);
    a.energy = std::make_unique<CurrencyTimeBaseEnergy>("Energy", 100, 120);
    a.level = std::make_unique<PlayerLevel>("PlayerLevel", 0);
    a.xp = std::make_unique<XP>("XP", 0, a.level.get(), std::vector<int>{10, 20, 35, 50, 70});
    return a;
}

CurrencyAssets CurrencyAssets::LoadFromContent() {
    // The built-in values replace only a file that gives nothing: when just the coin object is
    // missing, coins start from 0, not from the 100 in Defaults.
    if (auto loaded = Load(platform::Platform::Paths().ContentFile(FILE_NAME))) return std::move(*loaded);
    spdlog::error("currencies: using the built-in values");
    return Defaults();
}

}  // namespace dunmere::economy
