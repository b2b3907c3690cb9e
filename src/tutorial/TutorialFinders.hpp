// UI finders locate a tutorial target that only exists at run time: the storage button, the storage
// screen's first slot or material section, the first order ready to serve, a building's task icon, the
// balloon rise's board icon, or a widget marked under a name. They are named in the tutorial content and resolved against a fixed table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::tutorial {

class BaseFindTutorialUI {
public:
    virtual ~BaseFindTutorialUI() = default;
    // The target now, or none.
    virtual engine::GameObject* FindTutorialUI() const = 0;
    // Names the finder in log lines.
    virtual std::string Describe() const = 0;
};

// FindBuildingTaskIcon takes the area and building; FindByName the widget's name.
std::unique_ptr<BaseFindTutorialUI> MakeFinder(std::string_view kind, int areaId = 0, int buildingId = 0,
                                               std::string name = {});
bool IsFinderKind(std::string_view kind);

}  // namespace dunmere::tutorial
