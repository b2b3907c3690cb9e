// The town, above the frame.
#pragma once

#include "engine/Clock.hpp"
