// BaseAutoAction is one move of the autoplay bot: CanExecute looks at the board and remembers a target,
// Execute acts on it. The bot tries its actions in priority order with a pause before each try and
// after each miss, so that a tester can follow what it does.
//
// A target is remembered by handle only. Between CanExecute and Execute the bot waits, and in that time
// the player, a tween's end or the board's unloading may destroy the target, serve the order or fill the
// board; Execute checks the target and the board again and does nothing when either has changed.
#pragma once

namespace dunmere::devtools {

class BaseAutoAction {
public:
    virtual ~BaseAutoAction() = default;

    // Seconds before the action is tried, and after it was found not possible (scaled game time).
    float startDelay = 2;
    float endDelay = 2;

    // Finds and remembers the action's target; false when there is nothing to do.
    virtual bool CanExecute() = 0;
    // Acts on the remembered target, when it is still there and still fits; answers whether it acted.
    virtual bool Execute() = 0;
};

}  // namespace dunmere::devtools
