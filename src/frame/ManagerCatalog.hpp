// ManagerCatalog maps the names in the boot scene's manager list (content data) to the code that puts
// each manager's components on its scene object.
#pragma once

#include <functional>
#include <string>

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::frame {

using ManagerBuilder = std::function<void(engine::GameObject&)>;

class ManagerCatalog {
public:
    static void Register(const std::string& name, ManagerBuilder builder);
    static const ManagerBuilder* Find(const std::string& name);
};

}  // namespace dunmere::frame
