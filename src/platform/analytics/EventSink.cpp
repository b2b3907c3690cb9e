/*
 * Turns events into JSON lines, appended to one file per service or kept in memory. WriteEvent
 * hands an event to the one process-wide sink, which Sink() creates on first use, and both kinds
 * of sink stamp it with the time before storing it.
 */
#include "platform/analytics/EventSink.hpp"

#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/FileRotation.hpp"
#include "platform/Platform.hpp"

namespace dunmere::platform::analytics {

namespace {
std::shared_ptr<EventSink>& Installed() {
    static std::shared_ptr<EventSink> sink;
    return sink;
}

// The stamp is set first, so an event that has its own "at" member replaces it.
Json Stamped(const Json& event) {
    Json line;
    line["at"] = Platform::Clock().UtcNow().ToIsoString();
    for (auto it = event.begin(); it != event.end(); ++it) line[it.key()] = it.value();
    return line;
}
}  // namespace

std::filesystem::path FileEventSink::Folder() { return Platform::Paths().DataDir() / "analytics"; }

void FileEventSink::Write(std::string_view service, const Json& event) {
    std::error_code error;
    if (!std::filesystem::is_directory(Platform::Paths().DataDir(), error)) return;
    const std::filesystem::path folder = Folder();
    std::filesystem::create_directories(folder, error);
    // Invalid UTF-8 is replaced here, where the default handler would throw. The newline is part
    // of the text, so the rotation counts every byte appended.
    const std::string text = Stamped(event).dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::filesystem::path file = folder / (std::string(service) + ".jsonl");
    RotateBeforeAppend(file, text.size(), maxBytes_);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out || !(out << text)) spdlog::warn("analytics: cannot write to {}", file.string());
}

void MemoryEventSink::Write(std::string_view service, const Json& event) {
    auto it = lines_.find(service);
    if (it == lines_.end()) it = lines_.emplace(std::string(service), std::vector<Json>{}).first;
    it->second.push_back(Stamped(event));
    calls_.push_back(std::string(service) + " " + event.value("event", std::string()));
}

const std::vector<Json>& MemoryEventSink::Lines(std::string_view service) const {
    static const std::vector<Json> none;
    const auto it = lines_.find(service);
    return it == lines_.end() ? none : it->second;
}

EventSink& Sink() {
    auto& sink = Installed();
    if (!sink) sink = std::make_shared<FileEventSink>();
    return *sink;
}

// A null pointer makes the next Sink() call create a FileEventSink. A reference taken from Sink()
// earlier may dangle after the swap.
void SetSink(std::shared_ptr<EventSink> sink) { Installed() = std::move(sink); }

void WriteEvent(std::string_view service, const Json& event) { Sink().Write(service, event); }

std::string Masked(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    // Eight characters or fewer give only their count, since four of them would be half or more:
    // "abcdefghi" becomes "(9 chars, ...fghi)".
    const std::size_t shown = secret.size() > 8 ? 4 : 0;
    return "(" + std::to_string(secret.size()) + " chars" +
           (shown ? ", ..." + std::string(secret.substr(secret.size() - shown)) : std::string()) + ")";
}

}  // namespace dunmere::platform::analytics
