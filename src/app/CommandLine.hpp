// CommandLine reads the dunmere program's flags into AppOptions; a bad flag gives a message, not a guess.
#pragma once

#include <string>
#include <vector>

namespace dunmere::app {

// A scripted tap of a headless run: the finger goes down at the start of frame `frame` (counted from 0) at
// the pixel (x, y) of the screenshot (origin top-left) and lifts a frame later.
struct ScriptedTap {
    int frame = 0;
    int x = 0, y = 0;
};

struct AppOptions {
    bool headless = false;
    bool unpaced = false;  // headless: run frames as fast as they go instead of 60 per second
    bool skipTutorial = false;  // every tutorial counts as complete
    bool help = false;
    int frames = -1;  // run this many frames, then quit; -1: until the window closes or the game quits
    std::string screenshot;  // write the last frame here as a PNG
    std::string dataDir;     // empty: the player's data folder
    std::string configPath;  // empty: <content>/config.json
    int width = 540;
    int height = 960;
    std::vector<ScriptedTap> taps;  // headless only
};

struct ParsedCommandLine {
    AppOptions options;
    std::string error;  // empty when the flags are good
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);  // args without the program name
std::string UsageText();

}  // namespace dunmere::app
