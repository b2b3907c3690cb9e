// EventSink is where the stand-ins of the outside services put what they would send: one JSON object per
// line, one file per service in the data folder (rotated at a size limit), so that a session can be read
// back; tests put a MemoryEventSink in its place and read the lines from memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::platform::analytics {

// The services' names, which are also their file names ("app-analytics.jsonl").
inline constexpr const char* APP_ANALYTICS = "app-analytics";
inline constexpr const char* GAME_ANALYTICS = "game-analytics";
inline constexpr const char* ATTRIBUTION = "attribution";
inline constexpr const char* CRASH_REPORTING = "crash-reporting";
inline constexpr const char* NOTIFICATIONS = "notifications";

class EventSink {
public:
    virtual ~EventSink() = default;
    // Writes one event of the service; the sink adds "at" (the UTC wall clock) in front of its members.
    virtual void Write(std::string_view service, const Json& event) = 0;
};

// Lines in <data folder>/analytics/<service>.jsonl. A file that would grow past maxBytes is renamed to
// <service>.1.jsonl (replacing the one before) and a new file begun. Nothing is written while the data
// folder does not exist (it is made by the program at start-up, not by a test that never chose one).
class FileEventSink : public EventSink {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1 << 20;
    explicit FileEventSink(std::uintmax_t maxBytes = DEFAULT_MAX_BYTES) : maxBytes_(maxBytes) {}

    void Write(std::string_view service, const Json& event) override;
    // The folder of the files for the current data folder.
    static std::filesystem::path Folder();

private:
    std::uintmax_t maxBytes_;
};

// Keeps every line in memory, by service, in the order written.
class MemoryEventSink : public EventSink {
public:
    void Write(std::string_view service, const Json& event) override;
    // The events of one service (empty when it wrote none).
    const std::vector<Json>& Lines(std::string_view service) const;
    // Every call as "service event", across services, in the order written.
    const std::vector<std::string>& CallLog() const { return calls_; }
    void Clear() {
        lines_.clear();
        calls_.clear();
    }

private:
    std::map<std::string, std::vector<Json>, std::less<>> lines_;
    std::vector<std::string> calls_;
};

// The sink the services write to: a FileEventSink unless one was set. Main thread only.
EventSink& Sink();
// Replaces the sink; none puts the file sink back.
void SetSink(std::shared_ptr<EventSink> sink);
// Writes through the current sink.
void WriteEvent(std::string_view service, const Json& event);

// A secret for logs and event lines: its length and last four characters only ("(36 chars, ...f3a9)").
std::string Masked(std::string_view secret);

}  // namespace dunmere::platform::analytics
