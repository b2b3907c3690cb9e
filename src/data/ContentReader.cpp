/*
 * Turns JSON text into a shared Source and hands out ContentValues that point into it. Open passes
 * the file's text to Parse, which checks for emptiness, syntax and root kind in turn; Root then
 * starts the walk, and each lookup returns a new value with a longer path. A lookup that finds
 * nothing yields a value with a null pointer, so chained lookups need no checks in between. Each
 * value holds a share of the Source, which keeps its raw pointer valid.
 */
#include "data/ContentReader.hpp"

#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"

namespace dunmere::data {

using platform::Json;

// The document must not change once values have been handed out, because their json_ points at
// nodes inside it.
struct ContentValue::Source {
    std::string file;
    Json document;
};

namespace {
std::string Joined(const std::string& path, std::string_view segment) {
    // "centre" and "[0]" give "centre[0]", "toasts[2]" and "tier" give "toasts[2].tier", and an
    // empty side adds no dot.
    if (path.empty() || segment.empty()) return path + std::string(segment);
    return path + (segment.front() == '[' ? "" : ".") + std::string(segment);
}

// Raw returns a reference, so the absent case needs a null that outlives the call.
const Json& Null() {
    static const Json none;
    return none;
}
}  // namespace

ContentValue ContentValue::operator[](std::string_view key) const {
    const Json* member = nullptr;
    if (IsObject())
        if (auto it = json_->find(key); it != json_->end()) member = &*it;
    return ContentValue(source_, member, Joined(path_, key));
}

ContentValue ContentValue::operator[](size_t index) const {
    // An index past the end still gets its path, so an error raised on the missing value can name
    // the place.
    const Json* element = IsArray() && index < json_->size() ? &(*json_)[index] : nullptr;
    return ContentValue(source_, element, Joined(path_, "[" + std::to_string(index) + "]"));
}

std::vector<ContentValue> ContentValue::Elements() const {
    std::vector<ContentValue> elements;
    if (!Exists()) return elements;
    if (!IsArray()) {
        Error("expected a list; it is left out");
        return elements;
    }
    elements.reserve(json_->size());
    for (size_t i = 0; i < json_->size(); ++i) elements.push_back((*this)[i]);
    return elements;
}

std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
    std::vector<std::pair<std::string, ContentValue>> members;
    if (!Exists()) return members;
    if (!IsObject()) {
        Error("expected an object; it is left out");
        return members;
    }
    // value refers to the node inside the document, not to a copy, so its address may be kept in
    // the ContentValue.
    for (const auto& [key, value] : json_->items())
        members.emplace_back(key, ContentValue(source_, &value, Joined(path_, key)));
    return members;
}

void ContentValue::Error(std::string_view message) const {
    if (path_.empty())
        spdlog::error("{}: {}", File(), message);
    else
        spdlog::error("{}: {}: {}", File(), path_, message);
}

const std::string& ContentValue::File() const {
    static const std::string none;
    return source_ ? source_->file : none;
}

const Json& ContentValue::Raw() const { return json_ ? *json_ : Null(); }

void ContentValue::Report(const platform::JsonReadReport& report) const {
    for (const auto& skipped : report.Skipped()) {
        // A skipped part's path is joined onto this value's own, so the line gives the full way
        // from the file's root.
        const std::string path = Joined(path_, skipped.path);
        spdlog::error("{}: {}: {} (it was {}); the default is kept", File(), path, skipped.message, skipped.value);
    }
}

ContentReader ContentReader::Open(const std::filesystem::path& file, std::string_view fallback, RootKind kind) {
    const std::filesystem::path path = ContentPath(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("{}: the file cannot be read; {}", file.string(), fallback);
        return ContentReader(std::make_shared<ContentValue::Source>(ContentValue::Source{file.string(), {}}), false);
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), fallback, kind);
}

ContentReader ContentReader::Parse(std::string_view text, std::string file, std::string_view fallback,
                                   RootKind kind) {
    auto source = std::make_shared<ContentValue::Source>(ContentValue::Source{std::move(file), {}});
    const char* fault = nullptr;
    std::string parseError;
    // Text of nothing but whitespace is reported as empty and never reaches the parser.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        fault = "the file is empty";
    } else {
        std::string error;
        if (std::optional<Json> document = platform::ParseJson(text, &error))
            source->document = std::move(*document);
        else
            parseError = "the file is " + error;
        // After a failed parse the document is still null, so wanted is false as well; testing
        // parseError first keeps the syntax message from being joined by a root-kind fault.
        const bool wanted = kind == RootKind::Object ? source->document.is_object() : source->document.is_array();
        if (parseError.empty() && !wanted)
            fault = kind == RootKind::Object ? "the file is not a JSON object" : "the file is not a JSON list";
    }
    if (fault || !parseError.empty()) {
        spdlog::error("{}: {}; {}", source->file, fault ? fault : parseError.c_str(), fallback);
        source->document = nullptr;
        return ContentReader(std::move(source), false);
    }
    return ContentReader(std::move(source), true);
}

ContentReader ContentReader::Over(Json document, std::string file) {
    auto source = std::make_shared<ContentValue::Source>(ContentValue::Source{std::move(file), std::move(document)});
    // The root's kind is not checked here: the reader is Ok whatever the document holds, even
    // null.
    return ContentReader(std::move(source), true);
}

ContentValue ContentReader::Root() const {
    // A reader that is not Ok gives a root that does not exist, so reads from it leave their
    // targets alone without further error lines.
    const Json* root = ok_ ? &source_->document : nullptr;
    return ContentValue(source_, root, "");
}

const std::string& ContentReader::File() const { return source_->file; }

}  // namespace dunmere::data
