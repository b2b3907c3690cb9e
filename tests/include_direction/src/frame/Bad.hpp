// A frame header that reaches the town directly.
#pragma once

#include "engine/Clock.hpp"
#include "town/Town.hpp"
