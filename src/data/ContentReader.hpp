// ContentReader is the one checked way to read a designers' file under content/: every value it cannot use is
// named, with the file and its key, in an error line and keeps its default, and a file that is broken as a
// whole (missing, empty, not JSON, a root of the wrong kind) is named in one error line.
//
//   data::ContentReader file = data::ContentReader::Open("board/board.json", "the built-in layout is used");
//   const data::ContentValue root = file.Root();          // does not exist when the file is broken
//   root.ReadMember("cellSize", layout.cellSize);        // a string here: an error line, the default stays
//   root["centre"][0].Read(layout.centre.x);             // "board/board.json: centre[0]: expected a number"
//   for (const data::ContentValue& lock : root["lockedCells"].Elements()) ...
//   root.ReadBounded("rows", rows, 1, MAX_ROWS);         // beyond the bounds: an error line and the bound
//
// Values are read through the record mapping (platform/JsonRecord.hpp), tolerantly: inside a list, a map or
// a record, each part that does not read keeps its default (a list element keeps its place, since tables go
// by tier; a map entry is left out), each with its own error line. A missing or null value is no error: the
// default stays silently.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "platform/JsonRecord.hpp"

namespace dunmere::data {

class ContentReader;

// A value inside a content file, with the way to it ("toasts[2].tier") for the error lines. It shares the
// file it came from, so it may outlive the reader.
class ContentValue {
public:
    // Present and not null.
    bool Exists() const { return json_ && !json_->is_null(); }
    bool IsObject() const { return json_ && json_->is_object(); }
    bool IsArray() const { return json_ && json_->is_array(); }
    // A member; missing, or asked of a value that is not an object, it does not exist.
    ContentValue operator[](std::string_view key) const;
    ContentValue operator[](size_t index) const;
    // The elements of a list. A value that exists and is not a list gives an error line and none.
    std::vector<ContentValue> Elements() const;
    // The members of an object in their written order. A value that exists and is not an object gives an
    // error line and none.
    std::vector<std::pair<std::string, ContentValue>> Members() const;

    // Reads the value onto `out`. Missing: `out` stays, false. Of the wrong kind: `out` stays, an error line,
    // false. True when something was read (even if parts of it were left out, each with its error line).
    template <typename T>
    bool Read(T& out) const;
    template <typename T>
    bool ReadMember(std::string_view key, T& out) const {
        return (*this)[key].Read(out);
    }
    // As Read, for a number that must lie in least..most: beyond it, an error line and the nearer bound.
    template <typename T>
    bool ReadBounded(std::string_view key, T& out, T least, T most) const;

    // An error line about this value: "<file>: <key>: <message>".
    void Error(std::string_view message) const;
    // The key path of this value in its file ("" for the root).
    const std::string& Path() const { return path_; }
    const std::string& File() const;
    // The value itself, for a reader that hands a part of the file on whole (null when it does not exist).
    const platform::Json& Raw() const;

private:
    friend class ContentReader;
    struct Source;
    ContentValue(std::shared_ptr<const Source> source, const platform::Json* json, std::string path)
        : source_(std::move(source)), json_(json), path_(std::move(path)) {}
    void Report(const platform::JsonReadReport& report) const;

    std::shared_ptr<const Source> source_;
    const platform::Json* json_ = nullptr;
    std::string path_;
};

class ContentReader {
public:
    enum class RootKind { Object, Array };

    // Reads a file of the content folder (an absolute path is taken as it is). When it cannot be read, is
    // empty, is not JSON or its root is not of `kind`, one error line names it and says `fallback` (what the
    // game does without it), and the reader is not Ok: its root does not exist.
    static ContentReader Open(const std::filesystem::path& file, std::string_view fallback = "the defaults are used",
                              RootKind kind = RootKind::Object);
    // The same over text already in hand; `file` names it in the error lines.
    static ContentReader Parse(std::string_view text, std::string file,
                               std::string_view fallback = "the defaults are used", RootKind kind = RootKind::Object);
    // Over a document already parsed (a part of another file, or a test's document).
    static ContentReader Over(platform::Json document, std::string file);

    bool Ok() const { return ok_; }
    ContentValue Root() const;
    const std::string& File() const;

private:
    explicit ContentReader(std::shared_ptr<ContentValue::Source> source, bool ok) : source_(std::move(source)), ok_(ok) {}
    std::shared_ptr<ContentValue::Source> source_;
    bool ok_ = false;
};

// ---- implementation of the templates -------------------------------------------------------------------

template <typename T>
bool ContentValue::Read(T& out) const {
    if (!Exists()) return false;
    platform::JsonReadReport report(/*elementsKeepTheirPlaces=*/true);  // content tables go by position
    std::string error;
    const bool read = platform::ReadJsonTolerant(*json_, out, report, &error);
    if (!read) Error(error + " (it was " + platform::JsonReadReport::Shown(*json_) + "); the default is kept");
    Report(report);
    return read;
}

template <typename T>
bool ContentValue::ReadBounded(std::string_view key, T& out, T least, T most) const {
    const ContentValue value = (*this)[key];
    T read = out;
    if (!value.Read(read)) return false;
    if (read < least || read > most) {
        const T bound = read < least ? least : most;
        value.Error(fmt::format("{} is beyond {}..{}; {} is used", read, least, most, bound));
        read = bound;
    }
    out = read;
    return true;
}

}  // namespace dunmere::data
