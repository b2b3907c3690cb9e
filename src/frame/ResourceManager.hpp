// ResourceManager loads the town scene "Main" at start-up and holds a few assets shared by features.
#pragma once

#include <string>

#include "frame/Manager.hpp"

namespace dunmere::frame {

class ResourceManager : public SerializedManager<ResourceManager> {
public:
    // Scene data: names of the shared effect templates and materials.
    std::string grayScaleMaterial = "grayscale";
    std::string defaultMaterial = "default";
    std::string dustySmoke = "emoji:💨";
    std::string whiteSmoke = "emoji:☁️";

    const std::string& GrayScaleMaterial() const { return grayScaleMaterial; }
    const std::string& DefaultMaterial() const { return defaultMaterial; }
    const std::string& DustySmoke() const { return dustySmoke; }
    const std::string& WhiteSmoke() const { return whiteSmoke; }

    // The index of the highest set bit of a layer mask, or -1 for a mask below 1.
    static int LayerMaskToLayer(int layerMask);

protected:
    // Life cycle: Start (its first frame) loads the town; it reports loaded once the town is in.
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
