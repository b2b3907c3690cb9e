// The frame's seam: the one place where it reaches the town.
#pragma once

#include "town/Town.hpp"
