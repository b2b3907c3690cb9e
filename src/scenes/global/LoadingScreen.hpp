// Builds the start-up loading screen from its layout in content: the title, the loading bar with its
// percentage, and the download bar of the town's content (hidden until a download runs).
#pragma once

#include "frame/ui/InGameLoadingView.hpp"
#include "frame/ui/LoadingView.hpp"

namespace dunmere::scenes::global {

inline constexpr const char* LOADING_LAYOUT = "ui/loading.json";

void BuildLoadingScreen(frame::ui::LoadingView& view);
// The wait over the game while the store or an advertisement is being prepared.
void BuildInGameLoading(frame::ui::InGameLoadingView& view);

}  // namespace dunmere::scenes::global
