// JsonPart is a part of the saved game whose owner has not defined its record yet: whatever JSON it holds
// is kept as it came and written back unchanged, so no saved content is lost meanwhile.
#pragma once

#include <nlohmann/json.hpp>

namespace dunmere::frame {

struct JsonPart {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    bool operator==(const JsonPart&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const JsonPart& v) { j = v.json; }
inline void from_json(const nlohmann::ordered_json& j, JsonPart& v) { v.json = j; }

}  // namespace dunmere::frame
