// Makes the views of a timed store offer at run time: its popup (the bundle's rewards, the time left, what is
// still available and the store price) and its countdown button (on the home screen and on the board), as the offer manager asks for them.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::liveops::offers {
struct IAPOfferRewardData;
class DynamicIAPOfferButton;
class DynamicIAPOfferView;
}  // namespace dunmere::liveops::offers

namespace dunmere::scenes::main {

liveops::offers::DynamicIAPOfferView* MakeOfferView(engine::GameObject& parent, const liveops::offers::IAPOfferRewardData& bundle);
liveops::offers::DynamicIAPOfferButton* MakeOfferButton(engine::GameObject& parent,
                                                        const liveops::offers::IAPOfferRewardData& bundle);
// The same button as a tile of the board's icon panel.
liveops::offers::DynamicIAPOfferButton* MakeBoardOfferButton(engine::GameObject& parent,
                                                             const liveops::offers::IAPOfferRewardData& bundle);

}  // namespace dunmere::scenes::main
