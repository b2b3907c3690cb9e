// PopUpInOutAnimation pops a popup's parts in one after the other over a dimming backdrop, and takes
// them out in the reverse order, on unscaled time with real-time waits. Its data asset tunes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "frame/data/PopUpAnimationDataSO.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace dunmere::engine::ui

namespace dunmere::frame::ui {

class PopUpInOutAnimation : public BaseUiAnimation {
public:
    // --- Scene data ---
    std::shared_ptr<const data::PopUpAnimationDataSO> _popUpAnimationDataSO;
    std::vector<engine::Ref<engine::ui::RectTransform>> _objects;  // the parts, in the order they appear
    engine::Ref<engine::ui::CanvasGroup> _popUpCanvasGroup;
    engine::Ref<engine::ui::Image> _blackBG;
    bool completeImmediately = false;

    // The hidden pose: backdrop at its hidden colour, the popup at its hidden alpha, every part at the
    // in-curves' start scale (its own z kept).
    void InitPopup();
    // Switches every part off and completes at once.
    void OnHideViewWithoutFX(std::function<void()> callback);

protected:
    void PlayShow() override;
    void PlayHide() override;

private:
    engine::Routine Show();
    engine::Routine Hide();
    engine::Routine LerpObject(engine::Ref<engine::ui::RectTransform> part, engine::Vec3 from, engine::Vec3 to,
                               bool in, float duration);
    engine::Routine BgInAnimation();
    engine::Routine BgOutAnimation();
    void PoseBackdrop(float colourT, float alphaFrom, float alphaTo, float t);
    void SetInteractable(bool on);

    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui
