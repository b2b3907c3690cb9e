// The game shell: reads the command line and the configuration, picks the back end (a window, or
// headless), boots the scene "Intro" and runs the frame loop until the player or the game quits.
#pragma once

namespace dunmere::app {

// Runs the program; the exit code is 0 after a normal quit, 2 for bad flags, 1 when it cannot run.
int RunApplication(int argc, char** argv);

// Asks the frame loop to stop after the current frame (the game's own "quit").
void RequestQuit();
bool QuitRequested();

}  // namespace dunmere::app
