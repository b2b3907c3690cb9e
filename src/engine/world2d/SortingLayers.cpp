/*
 * One registry, shared by the whole process, maps layer names to ids and ids to places in the draw
 * order. Ids index names and values and are never reused or removed, while order alone is
 * rearranged. SetOrder and Add both finish with Reindex, which rebuilds values from order so that
 * ValueOf is a plain array read.
 */
#include "engine/world2d/SortingLayers.hpp"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

namespace dunmere::engine::world2d {
namespace {

const std::string DEFAULT_NAME = "Default";

struct Registry {
    std::vector<std::string> names{DEFAULT_NAME};  // by id
    std::vector<int> values{0};                    // by id: position in the draw order
    std::vector<int> order{0};                     // ids, back to front
    std::set<std::string> warned;

    int Find(const std::string& name) const {
        auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : int(it - names.begin());
    }
    void Reindex() {
        values.assign(names.size(), 0);
        // Inverts the order: {2, 0, 1} gives id 2 the value 0, id 0 the value 1 and id 1 the value
        // 2.
        for (size_t i = 0; i < order.size(); ++i) values[size_t(order[i])] = int(i);
        // Ids dropped from the order sort as Default.
        for (size_t id = 0; id < names.size(); ++id)
            if (std::find(order.begin(), order.end(), int(id)) == order.end()) values[id] = values[0];
    }
};

Registry& Layers() {
    static Registry r;
    return r;
}

}  // namespace

void SortingLayers::SetOrder(const std::vector<std::string>& namesBackToFront) {
    Registry& r = Layers();
    r.order.clear();
    for (const std::string& name : namesBackToFront) {
        int id = r.Find(name);
        if (id < 0) {
            id = int(r.names.size());
            r.names.push_back(name);
        }
        // A name listed twice keeps its first place.
        if (std::find(r.order.begin(), r.order.end(), id) == r.order.end()) r.order.push_back(id);
    }
    // Reindex gives dropped ids the value of Default, so Default must itself be in the order.
    if (std::find(r.order.begin(), r.order.end(), DefaultId) == r.order.end()) r.order.insert(r.order.begin(), DefaultId);
    r.Reindex();
}

int SortingLayers::Add(const std::string& name) {
    Registry& r = Layers();
    if (int id = r.Find(name); id >= 0) return id;
    const int id = int(r.names.size());
    r.names.push_back(name);
    r.order.push_back(id);
    r.Reindex();
    return id;
}

int SortingLayers::NameToId(const std::string& name) {
    Registry& r = Layers();
    if (int id = r.Find(name); id >= 0) return id;
    // insert reports true only for a name not yet in the set, which limits the warning to once per
    // name.
    if (r.warned.insert(name).second)
        spdlog::warn("Sorting layer '{}' doesn't exist; it sorts as Default", name);
    return DefaultId;
}

bool SortingLayers::Exists(const std::string& name) { return Layers().Find(name) >= 0; }

const std::string& SortingLayers::IdToName(int id) {
    const Registry& r = Layers();
    return id >= 0 && size_t(id) < r.names.size() ? r.names[size_t(id)] : DEFAULT_NAME;
}

int SortingLayers::ValueOf(int id) {
    const Registry& r = Layers();
    // Slot 0 belongs to Default, and the registry starts with it filled, so this fallback works
    // before any layer is added.
    return id >= 0 && size_t(id) < r.values.size() ? r.values[size_t(id)] : r.values[0];
}

std::vector<std::string> SortingLayers::Names() {
    const Registry& r = Layers();
    std::vector<std::string> out;
    for (int id : r.order) out.push_back(r.names[size_t(id)]);
    return out;
}

}  // namespace dunmere::engine::world2d
