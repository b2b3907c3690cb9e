#include "data/PurchaseButtonFaces.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"

namespace dunmere::data {

PurchaseButtonFaces PurchaseButtonFaces::Load(const std::filesystem::path& file) {
    PurchaseButtonFaces faces;
    const auto text = ReadContentFile(file, "purchase button faces");
    if (!text) return faces;
    std::string error;
    if (!platform::ReadJsonText(*text, faces, &error)) {
        spdlog::error("purchase button faces: {}; the built-in faces are used", error);
        return {};
    }
    return faces;
}

}  // namespace dunmere::data
