#include "JsonLineLog.hpp"

#include <system_error>

namespace dunmere::server {

JsonLineLog::JsonLineLog(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    out_.open(path, std::ios::app | std::ios::binary);
}

bool JsonLineLog::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 from a client is replaced rather than thrown about: the line must still be written.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace dunmere::server
