/*
 * Builds the shop's gem packs, chest item and section anchors from JSON, starting from defaults so
 * that a file that does not open still yields a chest item, with no packs or anchors. A pack entry
 * names just its product and analytics name; its currency comes from the store's product table,
 * read once before the loop. An entry that fails its check is reported and skipped, and the
 * entries after it are still read.
 */
#include "liveops/ShopContent.hpp"

#include "data/ContentReader.hpp"
#include "economy/store/ProductContents.hpp"

namespace dunmere::liveops {

namespace {

// A pack gives what the store's product table says the product gives, so a purchase granted at a later
// launch (the game stopped before its grant) gives exactly what the card showed.
bool ReadPackReward(const economy::store::ProductContents& products, CurrencyIAPData& pack, const data::ContentValue& at) {
    const economy::RewardList* rewards = products.Find(pack.productId);
    // A pack holds one currency reward, so a product with two rewards is refused even if both are
    // currency.
    if (!rewards || rewards->size() != 1) {
        at.Error("the store's product table gives this product no single currency reward; the pack is left out");
        return false;
    }
    const auto* currency = dynamic_cast<const economy::CurrencyRewardData*>(rewards->front().get());
    if (!currency) {
        at.Error("the product gives no currency; the pack is left out");
        return false;
    }
    // The assignment copies the reward, so the pack does not depend on the table, which is a local
    // of Load.
    pack.currencyRewardData = *currency;
    return true;
}

}  // namespace

ShopContent ShopContent::Load(const std::string& fileName) {
    ShopContent content;
    content.chestItem = economy::ItemRewardData({106, 2}, 1);
    const auto file = data::ContentReader::Open(fileName, "the shop has no gem packs");
    if (!file.Ok()) return content;
    const data::ContentValue root = file.Root();
    const auto products = economy::store::ProductContents::LoadContent();
    for (const data::ContentValue& entry : root["gemPacks"].Elements()) {
        // The limit counts accepted packs, so a rejected entry takes no place: of six entries with
        // the first two rejected, the other four are kept.
        if (content.gemPacks.size() >= size_t(MAX_GEM_PACKS)) {
            entry.Error("more gem packs than the shop shows; left out");
            break;
        }
        CurrencyIAPData pack;
        entry.ReadMember("productId", pack.productId);
        entry.ReadMember("analyticsName", pack.analyticsName);
        if (pack.productId.empty()) {
            entry.Error("a gem pack without a product id; left out");
            continue;
        }
        if (ReadPackReward(products, pack, entry)) content.gemPacks.push_back(std::move(pack));
    }
    if (const data::ContentValue chest = root["chestItem"]; chest.Exists()) {
        chest.ReadMember("categoryId", content.chestItem.itemID.categoryId);
        chest.ReadMember("tier", content.chestItem.itemID.tier);
        chest.ReadBounded("quantity", content.chestItem.quantity, 1, 99);
    }
    for (const data::ContentValue& entry : root["anchors"].Elements()) {
        // Starting from 0 means an anchor whose section does not read becomes None and is dropped
        // below, as a number such as 5 is.
        int section = 0;
        Anchor anchor;
        entry.ReadMember("section", section);
        entry.ReadMember("title", anchor.title);
        anchor.section = ShopSectionFromInt(section);
        if (anchor.section == ShopSection::None) {
            entry.Error("not a section of the shop; left out");
            continue;
        }
        content.anchors.push_back(std::move(anchor));
    }
    return content;
}

}  // namespace dunmere::liveops
