/*
 * Chains the town load to the internet checks and then to OnLoadingDone; without a SceneManager
 * the same steps run at once.
 */
#include "frame/ResourceManager.hpp"


#include "frame/InternetManager.hpp"
#include "frame/SceneManager.hpp"

namespace dunmere::frame {

int ResourceManager::LayerMaskToLayer(int layerMask) {
    if (layerMask < 1) return -1;
    int layer = -1;
    // Mask 6 (binary 110) takes three shifts, so layer climbs from -1 to 2.
    for (unsigned v = unsigned(layerMask); v; v >>= 1) ++layer;
    return layer;
}

void ResourceManager::Start() {
    // The callback can run in a later frame, so it asks the Ref again and skips OnLoadingDone on
    // null.
    engine::Ref<ResourceManager> self(this);
    auto onTownLoaded = [self] {
        if (auto* internet = InternetManager::Instance()) internet->StartInternetCheckingInRepeat();
        if (ResourceManager* r = self.Get()) r->OnLoadingDone();
    };
    if (auto* scenes = SceneManager::Instance())
        scenes->LoadScene(BuildInSceneName::MAIN_SCENE, onTownLoaded);
    else
        onTownLoaded();
}

}  // namespace dunmere::frame
