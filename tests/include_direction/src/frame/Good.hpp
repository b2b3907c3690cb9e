// A frame header that keeps to the folders below it.
#pragma once

#include <string>

#include "engine/Clock.hpp"
#include "frame/ui/HomeNeighbours.hpp"
