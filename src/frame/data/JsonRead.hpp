// Reading members of saved records: a member that is missing keeps the fresh record's default.
#pragma once

#include <nlohmann/json.hpp>

namespace dunmere::frame {

template <typename T> void ReadMember(const nlohmann::ordered_json& j, const char* name, T& field) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(field);
}

// A float written in its shortest decimal form (1.2 rather than 1.2000000476837158).
double ShortestFloat(float value);

}  // namespace dunmere::frame
