/*
 * Derives spdlog's level from three shared settings: a base level, a filter and a silence switch.
 * Each setter stores its own setting and calls ApplyLevel, so lifting the silence brings back what
 * the other two ask for.
 */
#include "platform/Log.hpp"

#include <algorithm>

#include <spdlog/sinks/stdout_sinks.h>

namespace dunmere::platform {

namespace {
bool gSilenced = false;
LogFilter gFilter = LogFilter::Everything;
spdlog::level::level_enum gLevel = spdlog::level::info;

void ApplyLevel() {
    if (gSilenced) return spdlog::set_level(spdlog::level::off);
    // max only raises the threshold: info becomes err, while critical stays critical.
    spdlog::set_level(gFilter == LogFilter::ErrorsOnly ? std::max(gLevel, spdlog::level::err) : gLevel);
}
}  // namespace

void SetUpLog(spdlog::level::level_enum level) {
    auto logger =
        std::make_shared<spdlog::logger>("dunmere", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    spdlog::set_default_logger(logger);
    gLevel = level;
    ApplyLevel();
}

void SetLogFilter(LogFilter filter) {
    gFilter = filter;
    ApplyLevel();
}

LogFilter CurrentLogFilter() {
    return gFilter;
}

void SetLogSilenced(bool silenced) {
    gSilenced = silenced;
    ApplyLevel();
}

bool IsLogSilenced() {
    return gSilenced;
}

}  // namespace dunmere::platform
