// The storage rules: what happens to an item released over the storage button. RuleManager asks them in
// order and the first whose test passes acts, so StoreItemRule, which always passes, comes last:
//   StorageNonPlacableItemRule  a kind the storage asset does not list goes back with "Can't Store!"
//   StorageFullRule             with every place taken the item goes back with "Storage Full!"
//   StoreItemRule               the item is stored (a material item goes to the material inventory)
#pragma once

#include <memory>
#include <vector>

#include "board/rules/BaseBoardRule.hpp"

namespace dunmere::board::rules {

class StorageNonPlacableItemRule : public BaseStorageRule {
public:
    bool IsRulePassed(BaseItem& sourceItem) override;
    void ApplyRule(BaseItem& sourceItem) override;
};

class StorageFullRule : public BaseStorageRule {
public:
    bool IsRulePassed(BaseItem& sourceItem) override;
    void ApplyRule(BaseItem& sourceItem) override;
};

class StoreItemRule : public BaseStorageRule {
public:
    bool IsRulePassed(BaseItem& /*sourceItem*/) override { return true; }
    void ApplyRule(BaseItem& sourceItem) override;
};

// The storage rules in the order above.
std::vector<std::unique_ptr<BaseStorageRule>> DefaultStorageRules();

}  // namespace dunmere::board::rules
