// The game shell: command line, configuration, back-end choice and the frame loop.
#pragma once

namespace dunmere::app {

int RunApplication(int argc, char** argv);

}  // namespace dunmere::app
