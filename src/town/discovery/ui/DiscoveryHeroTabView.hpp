// The hero tab of the collection screen: one DiscoveryHeroCardView per hero (its face as the player has
// met the hero, and the row of the hero's item chain, folded away while it has nothing to claim), and the
// tab's help popup.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/motion/AnimationCurve.hpp"
#include "frame/ui/BaseView.hpp"
#include "town/discovery/ui/BaseTabView.hpp"
#include "town/discovery/ui/DiscoveryHeroFaces.hpp"
#include "town/discovery/ui/DiscoveryItemViews.hpp"

namespace dunmere::engine::ui {
class LayoutGroup;
}

namespace dunmere::town::discovery::ui {

// A plain help popup.
class DiscoveryHeroInfoView : public frame::ui::BaseView {
public:
    DiscoveryHeroInfoView() {
        canAddInOpenView = true;
        enableBackButton = true;
        isUseEventSystem = true;
    }
};

class DiscoveryHeroCardView : public engine::Component {
public:
    static constexpr float SCALE_RATE = 5;  // the chain row folds in 1/5 s

    // --- Scene data ---
    int32_t _characterId = 0;
    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;
    engine::motion::AnimationCurve _scaleCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<DiscoveryHeroMysteryView> _discoveryHeroMysteryView;
    engine::Ref<DiscoveryHeroLockView> _discoveryHeroLockView;
    engine::Ref<DiscoveryHeroUnlockView> _discoveryHeroUnlockView;
    engine::Ref<DiscoveryCategoryView> _discoveryCategoryView;

    // The face that fits the hero's record, and the chain row open while it has a reward waiting.
    void SetCardDetail();
    void ShowCard() { SetCardDetail(); }
    void HideCard();
    void OnChainButtonClick();
    void ShowCategoryView();
    void HideCategoryView();
    // The chain row has a reward waiting, or the hero's reward is ready.
    bool HasNotification() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Scale(float start, float end, std::function<void()> completion);
};

class DiscoveryHeroTabView : public BaseTabView {
public:
    // --- Scene data ---
    engine::Ref<DiscoveryHeroInfoView> heroInfoView;
    std::vector<engine::Ref<DiscoveryHeroCardView>> heroCardViews;

    void ShowTab() override;
    void HideTab() override;
    void SetNotification() override;
    bool CanScroll(int categoryId) const override;
    bool FindClaimable(int& firstRow) const override;
    void OnInfoClick();

protected:
    std::vector<engine::ui::RectTransform*> Rows() const override { return RowsOf(heroCardViews); }
};

}  // namespace dunmere::town::discovery::ui
