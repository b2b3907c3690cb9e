/*
 * Converts item, cell and chest ids to and from JSON. The overloads for both nlohmann document
 * types share the Write and Read templates, so one change covers both. DunmereJsonAppend writes
 * text without building a document and spells the member names again, so a renamed member must
 * change there, in Write and in Read.
 */
#include "data/BoardIds.hpp"

namespace dunmere::data {
namespace {

// Gives the fallback when j is not an object or the member is missing or not an integer: a tier of
// 2.5 or "2" is ignored without an exception.
template <typename J> int32_t Member(const J& j, const char* name, int32_t fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(name);
    return (it != j.end() && it->is_number_integer()) ? it->template get<int32_t>() : fallback;
}

template <typename J> void Write(J& j, const ItemId& v) { j = J{{"categoryId", v.categoryId}, {"tier", v.tier}}; }
template <typename J> void Read(const J& j, ItemId& v) {
    // The current value is the fallback, so {"tier":3} read over {7, 1} gives {7, 3}.
    v.categoryId = Member(j, "categoryId", v.categoryId);
    v.tier = Member(j, "tier", v.tier);
}
template <typename J> void Write(J& j, const CellId& v) { j = J{{"row", v.row}, {"column", v.column}}; }
template <typename J> void Read(const J& j, CellId& v) {
    v.row = Member(j, "row", v.row);
    v.column = Member(j, "column", v.column);
}
template <typename J> void Write(J& j, const ChestId& v) { j = J{{"chestId", v.chestId}, {"tier", v.tier}}; }
template <typename J> void Read(const J& j, ChestId& v) {
    v.chestId = Member(j, "chestId", v.chestId);
    v.tier = Member(j, "tier", v.tier);
}

}  // namespace

namespace {
// {"first":a,"second":b}, the form of both ids.
void AppendTwoMembers(std::string& out, const char* first, int32_t a, const char* second, int32_t b) {
    // ItemId{7, 3} becomes {"categoryId":7,"tier":3}. The names are not escaped, so they must be
    // plain text without quotes or backslashes.
    out += "{\"";
    out += first;
    out += "\":";
    out += std::to_string(a);
    out += ",\"";
    out += second;
    out += "\":";
    out += std::to_string(b);
    out += '}';
}
}  // namespace

void DunmereJsonAppend(std::string& out, const ItemId& v) { AppendTwoMembers(out, "categoryId", v.categoryId, "tier", v.tier); }
void DunmereJsonAppend(std::string& out, const CellId& v) { AppendTwoMembers(out, "row", v.row, "column", v.column); }

// nlohmann finds these functions through the namespace of the id types, so they must stay in it.
void to_json(nlohmann::json& j, const ItemId& v) { Write(j, v); }
void from_json(const nlohmann::json& j, ItemId& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CellId& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CellId& v) { Read(j, v); }
void to_json(nlohmann::json& j, const ChestId& v) { Write(j, v); }
void from_json(const nlohmann::json& j, ChestId& v) { Read(j, v); }
// ordered_json keeps the order in which Write lists the members, while plain json sorts them by
// name: a CellId comes out as row, column here and as column, row there.
void to_json(nlohmann::ordered_json& j, const ItemId& v) { Write(j, v); }
void from_json(const nlohmann::ordered_json& j, ItemId& v) { Read(j, v); }
void to_json(nlohmann::ordered_json& j, const CellId& v) { Write(j, v); }
void from_json(const nlohmann::ordered_json& j, CellId& v) { Read(j, v); }
void to_json(nlohmann::ordered_json& j, const ChestId& v) { Write(j, v); }
void from_json(const nlohmann::ordered_json& j, ChestId& v) { Read(j, v); }

}  // namespace dunmere::data
