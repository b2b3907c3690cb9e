// RichText splits a text with the tags <color=#RRGGBB[AA]>, </color>, <size=N> and </size> into runs of
// one style. Tags nest; anything that is not one of these tags stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine::sdl {

struct TextRun {
    std::string text;
    float size = 0;         // pixels, as fontSize of the draw command
    bool hasColor = false;  // false: the command's colour applies
    Color color;
};

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);

}  // namespace dunmere::engine::sdl
