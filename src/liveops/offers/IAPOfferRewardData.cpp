/*
 * Builds the sellable bundles by joining each offer in the content file to its product's rewards
 * in the store table, and pays a bundle out with its analytics event.
 */
#include "liveops/offers/IAPOfferRewardData.hpp"

#include "data/ContentReader.hpp"
#include "economy/store/ProductContents.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::liveops::offers {

void IAPOfferRewardData::GiveReward() const {
    // Empty reward pointers are skipped; the event below still receives the whole list.
    for (const auto& reward : rewards)
        if (reward) reward->GiveReward();
    services::ResourceAnalytics::ResourceEvent_Source(rewards, "Feature", analyticsOfferName);
}

std::vector<IAPOfferRewardData> IAPOfferRewardData::LoadContent() {
    std::vector<IAPOfferRewardData> bundles;
    const data::ContentReader file = data::ContentReader::Open(CONTENT_FILE, "no timed offer is sold");
    const economy::store::ProductContents contents = economy::store::ProductContents::LoadContent();
    for (const data::ContentValue& entry : file.Root()["offers"].Elements()) {
        IAPOfferRewardData bundle;
        std::string productId;
        // Both ids are required: offerId is how the manager finds the bundle, and productId leads
        // to its rewards. The texts read below are optional and stay empty when absent.
        if (!entry.ReadMember("offerId", bundle.offerId) || !entry.ReadMember("productId", productId)) {
            entry.Error("an offer needs its offerId and productId; left out");
            continue;
        }
        entry.ReadMember("title", bundle.title);
        entry.ReadMember("icon", bundle.icon);
        entry.ReadMember("analyticsOfferName", bundle.analyticsOfferName);
        const economy::RewardList* rewards = contents.Find(productId);
        if (!rewards || rewards->empty()) {
            entry.Error("the store's product table gives nothing for '" + productId + "'; the offer is left out");
            continue;
        }
        // Reached only with rewards in hand, so a bundle in the returned list has a product and at
        // least one reward.
        bundle.iapPurchase = std::make_shared<const economy::IAPPurchase>(productId);
        bundle.rewards = *rewards;
        bundles.push_back(std::move(bundle));
    }
    return bundles;
}

}  // namespace dunmere::liveops::offers
