// The small widgets that show a reward on any screen: an icon with its quantity (RewardView), the same
// with an info button for chests (DynamicRewardView, ChestRewardView), the chest tooltip listing what a
// chest may hold (ChestRewardInfoView, one ChestRewardDescription row per possible currency, hiding itself
// 2 seconds after it was last shown), and a progress bar that fills by moving its right edge (UIPerfectFill).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "economy/chests/ChestRewardData.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class RectTransform;
class Text;
}

namespace dunmere::economy::ui {

enum class ArrowType { None = 0, TopLeft = 1, TopRight = 2, TopMiddle = 3, BottomLeft = 4, BottomRight = 5, BottomMiddle = 6 };

class RewardView : public engine::Component {
public:
    bool isDynamicSprite = true;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::GameObject> sparkleGO;
    // Optional: the tile a board item lies on, behind the picture; shown for item rewards only.
    engine::Ref<engine::ui::Image> _itemTileImage;

    // The reward's picture (when the picture is dynamic) and the prefix followed by the quantity. A board
    // item looks as it does on the board: on its tier's tile, with its name after the quantity, so that it
    // is not taken for the currency it may pay (a coin item beside coins).
    void SetReward(const BaseReward& reward, const std::string& rewardPrefix);
    void ShowView();
    void HideView();
    void SetSparkleGO(bool value);

protected:
    bool WantsUpdate() const override { return false; }

private:
    static constexpr float ITEM_NAME_SCALE = 0.6f;
    float restFontSize_ = 0;
};

// One row of the chest tooltip: the currency's picture, "min - max" and the name of its category.
class ChestRewardDescription : public engine::Component {
public:
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Text> currencyText;

    void SetView(const chests::BaseRangeRewardData& range);
    void Hide();

protected:
    bool WantsUpdate() const override { return false; }
};

class ChestRewardInfoView : public engine::Component {
public:
    static constexpr double AUTO_HIDE_SECONDS = 2.0;
    static constexpr float HIDE_SECONDS = 0.2f;

    float padding = 50;
    engine::Ref<engine::ui::RectTransform> parentRectTransform;   // the rectangle the tooltip is kept in
    engine::Ref<engine::ui::RectTransform> tooltipRectTransform;  // the tooltip itself (this object's)
    std::vector<engine::Ref<ChestRewardDescription>> chestRewardDescription;  // the rows
    std::map<ArrowType, engine::Ref<engine::GameObject>> arrowObjects;
    std::vector<chests::BaseRangeRewardData> _currencyRewardRanges;

    void SetRewardUI(const chests::BaseChestRewardData& chestReward);
    // Only a currency-chest reward whose chest exists fills and shows the tooltip.
    void SetRewardUI(const BaseReward& reward, ArrowType arrow);
    // Places the tooltip at a world position, kept inside the screen's safe area.
    void SetPosition(engine::Vec3 position);
    void Show();
    void Hide();
    void SetArrow(ArrowType arrow);
    void StartAutoHideCoroutine();
    void StopAutoHideCoroutine();
    bool IsShown() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetDescription();
    void HideRows();
    engine::Routine AutoHide();
    engine::RoutineHandle _autoHideCoroutine;
};

class DynamicRewardView : public engine::Component {
public:
    bool _isDynamicSprite = true;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::GameObject> _infoButton;
    ArrowType _arrowType = ArrowType::None;
    engine::Ref<engine::Transform> staticTransform;  // where the tooltip points, when set
    RewardPtr _baseReward;

    void SetReward(const RewardPtr& reward, const std::string& rewardPrefix);
    void ShowView();
    // Hides the shared tooltip too.
    void HideView();
    void OnInfoButtionClick();

protected:
    bool WantsUpdate() const override { return false; }
};

class ChestRewardView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::GameObject> infoButton;
    engine::Ref<ChestRewardInfoView> chestRewardInfoView;  // its own tooltip

    void SetReward(const BaseReward& reward, const std::string& rewardPrefix);
    void SetRewardInfo(board::ChestId chestId);
    void SetInfoUI(const chests::BaseChestRewardData& chestReward);
    // Shows the tooltip, or hides it when it is up.
    void OnInfoClick();
    void ShowView();
    void HideView();
    engine::ui::Image* RewardImage() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetInfoView(const BaseReward& reward);
};

// A bar that fills by moving its right edge: 1 puts the edge on its anchor, 0 pulls it in by totalWidth.
class UIPerfectFill : public engine::Component {
public:
    float totalWidth = 1;
    float fill = 0;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Vec2 offset{};
    float zero = 0;
    float minusOne = -1;

    // Stores the value as given; the edge uses it clamped to 0..1.
    void Fill(float fillAmount);
    void ResetFillBar() { Fill(0); }
    float FillValue() const { return fill; }
    void SetFillValue(float value) { fill = value; }
    // Moves the edge to the amount at `timeDelta` bar widths per second, then runs the action; an inactive
    // bar is set at once (and the action runs at once).
    void FillAnimation(float fillAmount, float timeDelta, std::function<void()> action = {});
    float RightEdgeOffset() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine FillBarAnimation(engine::Vec2 startOffset, float timeDelta, std::function<void()> action);
};

}  // namespace dunmere::economy::ui
