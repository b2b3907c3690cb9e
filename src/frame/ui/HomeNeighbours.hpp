// HomeNeighbours is the frame's one seam: what the frame's managers and views ask of the features above
// the frame, in one place (the town's upgrade views, areas and camera, the collections, the top bar, the
// banner, the board screen, the tutorial and nudges, analytics, the notification switch). A feature that
// is not made yet answers as if it were idle.
#pragma once

#include <functional>
#include <optional>

namespace dunmere::engine {
class Object;
}

namespace dunmere::frame::ui {

class HomeNeighbours {
public:
    // --- The town ---
    // Hides the all-upgrades-done view and the building upgrade view, each only if it is open.
    static void HideUpgradeViews();
    static void HideBuildingUpgradeView();
    // Asks the area manager to show the task icons over the town again.
    static void ShowTaskIcons();
    // Asks the area manager whether every task of the area is done (it then shows the end-of-area screen).
    static void CheckForAllTaskOver();
    // Whether the town's camera has just been dragged, so that a click on a button must be ignored.
    static bool IsTownClickPrevented();

    // --- The collections ---
    // Opens the collections screen on the first tab with something to claim.
    static void ShowDiscoveryView();
    // Whether any tab of the collections screen has something to claim (an item's reward, a hero's).
    static bool HasUnclaimedDiscovery();
    // Called whenever the unclaimed discoveries change, and once a second for the heroes' timers, until
    // the owner dies.
    static void RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener);

    // --- Start-up: whether a manager has loaded (none: the manager is not made yet) ---
    static std::optional<bool> IsTermsOfServiceLoaded();
    static std::optional<bool> IsAdManagerLoaded();
    static std::optional<bool> IsAreaManagerLoaded();

    // --- The top bar and the banner ---
    // Shows or hides the top bar among the main views.
    static void ShowTopbar();
    static void HideTopbar();
    // Lifts the top bar's chosen counters above a view drawn at layer - 1 (clickable as asked), and puts
    // them back.
    static void SetTopbarLayers(int layer, bool energy, bool clickEnergy, bool coins, bool gems, bool clickGems);
    static void RestoreTopbarLayers(bool energy, bool coins, bool gems);
    // Asks the ad manager to show its banner; the room the banner keeps free at the bottom (0 with banners
    // off).
    static void ShowBanner();
    static float BannerAdHeight();

    // --- The board screen and the tutorial ---
    // Whether the board screen's views are built (its UI manager exists).
    static bool IsBoardScreenBuilt();
    // Tells the gameplay analytics collector that a board session starts, or ends.
    static void OnGameplayStart();
    static void OnGameplayEnd();
    // Opens the board's storage screen.
    static void ShowStorageView();
    // Asks the board's input to drop the item under the finger back into its cell.
    static void DropBoardDragBackToCell();
    // The board screen's back button, as if tapped.
    static void PressBoardBackButton();
    // Whether the tutorial holds the back key now (also while there is no tutorial manager yet).
    static bool IsBackKeyHeldByTutorial();
    // Whether the tutorial of the first task is done (no: while there is no tutorial manager).
    static bool IsFirstTaskTutorialComplete();
    // Asks the tutorial manager to start the board's first tutorials: serving the first order, and at
    // level 2 merging sources; nothing while there is no tutorial manager.
    static void StartBoardEntryTutorials();
    // Asks the nudge manager to stop the hand that points at something.
    static void StopNudge();

    // --- Settings ---
    // The local notifications' switch, as the notification manager keeps it.
    static bool IsNotificationOn();
    static void SetNotificationOn(bool on);
};

}  // namespace dunmere::frame::ui
