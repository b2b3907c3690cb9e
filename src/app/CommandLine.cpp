/*
 * Turns the arguments into options in one pass from left to right, stopping at the first error.
 * Each flag is split from an inline value, matched by name, and its value checked in full before
 * it is stored. A repeated flag overwrites the earlier value, except --tap, which adds to a list.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <optional>

namespace dunmere::app {
namespace {

// Accepts a number only if it fills the whole string and lies within both bounds. "12px" stops
// early, an empty string or " 12" has no digits at its start, and a value too large for int
// reports an error, so each gives nullopt.
std::optional<int> ParseInt(const std::string& s, int min, int max) {
    int v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || end != s.data() + s.size() || v < min || v > max) return std::nullopt;
    return v;
}

}  // namespace

std::string UsageText() {
    return "Usage: dunmere [options]\n"
           "  --headless         run without a window (fixed 1/60 s frames, silent audio)\n"
           "  --unpaced          with --headless: do not wait for real time between frames\n"
           "  --frames N         run N frames, then quit\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --size WxH         window or screenshot size in pixels (default 540x960)\n"
           "  --data-dir DIR     keep the player's saved data in DIR\n"
           "  --config FILE      read server addresses and settings from FILE (default content/config.json)\n"
           "  --tap FRAME:X,Y    with --headless: tap the screen pixel X,Y (from the top left) at frame FRAME\n"
           "                     (repeatable)\n"
           "  --skip-tutorial    count every tutorial complete (also \"maskTutorialComplete\" in the config)\n"
           "  --help             show this help\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    AppOptions& o = out.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--config=a=b" yields the path "a=b". An empty inline
        // value still counts as given: "--headless=" is refused, and "--data-dir=" fails the path
        // check.
        if (const size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Without an inline value this consumes the next argument by advancing `i`, so call it at
        // most once per flag. It takes whatever comes next: "--frames --headless" fails on the
        // number '--headless'.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        // Returns a copy of `out` with the options read so far; RunApplication looks at the error
        // before it uses them, so a bad flag wins even over --help.
        auto fail = [&](const std::string& message) {
            out.error = message;
            return out;
        };
        if (flag == "--headless" || flag == "--unpaced" || flag == "--skip-tutorial" || flag == "--help" || flag == "-h") {
            if (inlineValue) return fail(flag + " takes no value");
            (flag == "--headless"        ? o.headless
             : flag == "--unpaced"       ? o.unpaced
             : flag == "--skip-tutorial" ? o.skipTutorial
                                         : o.help) = true;
        } else if (flag == "--frames") {
            const auto v = value();
            if (!v) return fail("--frames needs a number of frames");
            const auto n = ParseInt(*v, 1, 100'000'000);
            if (!n) return fail("--frames needs a whole number of at least 1, not '" + *v + "'");
            o.frames = *n;
        } else if (flag == "--screenshot" || flag == "--data-dir" || flag == "--config") {
            const auto v = value();
            if (!v || v->empty()) return fail(flag + " needs a path");
            (flag == "--screenshot" ? o.screenshot : flag == "--data-dir" ? o.dataDir : o.configPath) = *v;
        } else if (flag == "--tap") {
            // For "300:270,1150" the colon is at 3 and the comma at 7, giving frame 300, x from
            // the 3 characters at 4, and y from 8 on. The comma is sought after the colon, so
            // "1,2:3" is refused. A missing value or separator leaves an empty optional, and one
            // message covers them all.
            const auto v = value();
            const size_t colon = v ? v->find(':') : std::string::npos;
            const size_t comma = v ? v->find(',', colon == std::string::npos ? 0 : colon) : std::string::npos;
            const auto frame = colon != std::string::npos ? ParseInt(v->substr(0, colon), 0, 100'000'000) : std::nullopt;
            const auto x = comma != std::string::npos ? ParseInt(v->substr(colon + 1, comma - colon - 1), 0, 8191) : std::nullopt;
            const auto y = comma != std::string::npos ? ParseInt(v->substr(comma + 1), 0, 8191) : std::nullopt;
            if (!frame || !x || !y) return fail("--tap needs FRAME:X,Y, for example 300:270,1150");
            o.taps.push_back({*frame, *x, *y});
        } else if (flag == "--size") {
            // "540x960" splits at 3 into 540 and 960. In "540x960x2" the height part is "960x2",
            // which ParseInt refuses.
            const auto v = value();
            const size_t x = v ? v->find('x') : std::string::npos;
            const auto w = x != std::string::npos ? ParseInt(v->substr(0, x), 16, 8192) : std::nullopt;
            const auto h = x != std::string::npos ? ParseInt(v->substr(x + 1), 16, 8192) : std::nullopt;
            if (!w || !h) return fail("--size needs WIDTHxHEIGHT in pixels, for example 540x960");
            o.width = *w;
            o.height = *h;
        } else {
            // Quotes the argument as typed, including any "=value" already cut from `flag`.
            return fail("unknown option '" + args[i] + "'");
        }
    }
    return out;
}

}  // namespace dunmere::app
