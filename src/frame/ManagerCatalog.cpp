/*
 * Keeps manager builders by name in one shared map; registering a name again replaces its builder.
 */
#include "frame/ManagerCatalog.hpp"

#include <unordered_map>

namespace dunmere::frame {
namespace {
// Built on first use, so registration during static initialisation works in any order.
std::unordered_map<std::string, ManagerBuilder>& Builders() {
    static std::unordered_map<std::string, ManagerBuilder> builders;
    return builders;
}
}  // namespace

void ManagerCatalog::Register(const std::string& name, ManagerBuilder builder) { Builders()[name] = std::move(builder); }

const ManagerBuilder* ManagerCatalog::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace dunmere::frame
