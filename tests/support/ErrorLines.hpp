// The error lines the game writes while a test runs (lower levels are left out, so a busy start-up cannot
// push them out).
#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace dunmere::support {

class ErrorLines {
public:
    ErrorLines() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(text_)) {
        sink_->set_level(spdlog::level::err);
        sink_->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~ErrorLines() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::string Text() const { return text_.str(); }
    bool Has(const std::string& part) const { return Text().find(part) != std::string::npos; }

private:
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

}  // namespace dunmere::support
