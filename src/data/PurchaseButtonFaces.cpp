/*
 * Reads the button look from JSON over a default-constructed PurchaseButtonFaces, whose member
 * initialisers are the built-in look.
 */
#include "data/PurchaseButtonFaces.hpp"

#include "data/AssetJson.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::data {

PurchaseButtonFaces PurchaseButtonFaces::Load(const std::filesystem::path& file) {
    const auto text = ReadContentFile(file, "purchase button faces");
    if (!text) return {};
    return ReadAssetOver(*text, PurchaseButtonFaces{}, file.string().c_str());
}

}  // namespace dunmere::data
