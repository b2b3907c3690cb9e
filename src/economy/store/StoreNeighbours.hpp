// StoreNeighbours is where store purchases reach features of the frame (the in-game loading view, toasts, the
// connection check), kept in one place so each call has a single seam. Whether the loading view was asked
// for is kept here, so that a purchase that ends twice hides it once.
#pragma once

#include <functional>
#include <string>

namespace dunmere::economy::store {

struct StoreNeighbours {
    static void ShowInGameLoading(const std::string& text);
    static void HideInGameLoading();
    static bool IsInGameLoadingShown();
    // Style Default, at the zero position, for 0.5 s.
    static void ShowToast(const std::string& text);
    // Runs the follow-up once the connection is confirmed (at once without an internet check in the scene).
    static void CheckNetConnection(std::function<void()> followUp);
};

}  // namespace dunmere::economy::store
