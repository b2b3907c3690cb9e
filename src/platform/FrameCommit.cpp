/*
 * Keeps an ordered list of keyed callbacks, runs them, and then commits the key-value store. The
 * commit comes last so that it takes in what the callbacks have just written.
 */
#include "platform/FrameCommit.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Platform.hpp"

namespace dunmere::platform {
namespace {

struct Writer {
    std::string key;
    std::function<void()> write;
};

std::vector<Writer>& Writers() {
    static std::vector<Writer> writers;
    return writers;
}

}  // namespace

void FrameCommit::Run() {
    // By index: a writer may set or remove writers while it runs.
    for (size_t i = 0; i < Writers().size(); ++i) {
        // Run a copy: a writer that sets or removes writers can reallocate the list or destroy the
        // stored function while it is executing.
        auto write = Writers()[i].write;
        if (write) write();
    }
    if (KeyValueStore* store = Platform::KeyValuesIfMade()) store->Commit();
}

void FrameCommit::SetWriter(const std::string& key, std::function<void()> writer) {
    auto& writers = Writers();
    // A linear search keeps first-set order, which a map sorted by key would lose.
    auto it = std::find_if(writers.begin(), writers.end(), [&](const Writer& w) { return w.key == key; });
    if (it != writers.end())
        it->write = std::move(writer);
    else
        writers.push_back({key, std::move(writer)});
}

void FrameCommit::RemoveWriter(const std::string& key) {
    std::erase_if(Writers(), [&](const Writer& w) { return w.key == key; });
}

}  // namespace dunmere::platform
