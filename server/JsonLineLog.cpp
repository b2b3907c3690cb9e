#include "JsonLineLog.hpp"

#include <system_error>
#include <utility>

#include "platform/FileRotation.hpp"

namespace dunmere::server {

JsonLineLog::JsonLineLog(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    if (path_.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(path_.parent_path(), ignored);
    }
    out_.open(path_, std::ios::app | std::ios::binary);
}

bool JsonLineLog::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 from a client is replaced rather than thrown about: the line must still be written.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::lock_guard lock(mutex_);
    if (platform::RotateBeforeAppend(path_, text.size(), maxBytes_)) {
        out_.close();
        out_.open(path_, std::ios::app | std::ios::binary);
    }
    out_ << text;
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace dunmere::server
