#include "platform/Log.hpp"

#include <spdlog/sinks/stdout_sinks.h>

namespace dunmere::platform {

namespace {
bool gSilenced = false;
spdlog::level::level_enum gLevel = spdlog::level::info;
}  // namespace

void SetUpLog(spdlog::level::level_enum level) {
    auto logger =
        std::make_shared<spdlog::logger>("dunmere", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    spdlog::set_default_logger(logger);
    gLevel = level;
    spdlog::set_level(gSilenced ? spdlog::level::off : level);
}

void SetLogSilenced(bool silenced) {
    if (silenced && !gSilenced) gLevel = spdlog::default_logger_raw()->level();
    gSilenced = silenced;
    spdlog::set_level(silenced ? spdlog::level::off : gLevel);
}

bool IsLogSilenced() {
    return gSilenced;
}

}  // namespace dunmere::platform
