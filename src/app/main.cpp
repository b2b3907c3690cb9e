// The dunmere program: reads the command line and runs the game.
#include "app/Application.hpp"

int main(int argc, char** argv) { return dunmere::app::RunApplication(argc, argv); }
