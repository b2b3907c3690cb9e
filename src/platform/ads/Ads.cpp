/*
 * Keeps one process-wide network pointer in a function-local static and fills it lazily, so a null
 * given to SetNetwork acts like Reset: the next access builds a LocalAdNetwork.
 */
#include "platform/ads/Ads.hpp"

#include "platform/ads/LocalAdNetwork.hpp"

namespace dunmere::platform::ads {

namespace {
std::shared_ptr<AdNetwork>& Installed() {
    static std::shared_ptr<AdNetwork> network;
    return network;
}
}  // namespace

std::shared_ptr<AdNetwork> Ads::Shared() {
    auto& network = Installed();
    if (!network) network = std::make_shared<LocalAdNetwork>();
    return network;
}

AdNetwork& Ads::Network() { return *Shared(); }

void Ads::SetNetwork(std::shared_ptr<AdNetwork> network) { Installed() = std::move(network); }

void Ads::Reset() { Installed().reset(); }

}  // namespace dunmere::platform::ads
