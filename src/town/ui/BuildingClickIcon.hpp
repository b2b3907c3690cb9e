// The click icon over a finished building lives beside the task icon.
#pragma once

#include "town/ui/MetaTaskIcon.hpp"
