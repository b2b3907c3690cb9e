/*
 * Turns comma-separated text into rows of typed values keyed by column name. Read cuts the text
 * into lines, takes the names from the first, and passes the fields of the later ones through
 * ReadValue. Lines and fields are views into the caller's text, which must outlive them; names and
 * values are copied once they enter a row. Lines are cut before quotes are looked at, so a line
 * break ends the row even inside a quoted field.
 */
#include "devtools/CSVReader.hpp"

#include <cctype>
#include <charconv>

namespace dunmere::devtools {

namespace {

std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be the number (surrounding spaces and a leading plus allowed, as the designers'
// spreadsheet writes them).
template <typename T>
bool ParseWhole(std::string_view s, T& out) {
    s = TrimSpace(s);
    // std::from_chars takes no leading plus and skips no spaces, so both are removed beforehand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    const char* end = s.data() + s.size();
    const auto result = std::from_chars(s.data(), end, out);
    // "12abc" stops at the a and is refused by the end test. A whole number too large for int,
    // such as 3000000000, fails here and is then read as a float.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        const char other = c == '\n' ? '\r' : '\n';
        // Swallows the second half of a CR LF or LF CR pair. Two equal breaks in a row stay two,
        // with an empty line between them.
        if (i + 1 < text.size() && text[i + 1] == other) ++i;
        start = i + 1;
    }
    // Text that ends in a line break gives one last empty line, which Read skips.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // All quotes are counted first and taken off as they are passed, so the count is what lies to
    // the right. In a,"b,c" the first comma has two quotes after it and splits; the second has one
    // and does not.
    std::size_t quotesAfter = 0;
    for (char c : line)
        if (c == '"') ++quotesAfter;
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

CsvValue CSVReader::ReadValue(std::string_view field) {
    while (!field.empty() && field.front() == TRIM_CHARS) field.remove_prefix(1);
    while (!field.empty() && field.back() == TRIM_CHARS) field.remove_suffix(1);
    std::string value;
    value.reserve(field.size());
    for (char c : field)
        if (c != '\\') value.push_back(c);
    int whole = 0;
    // The whole number must be tried first, since "7" would read as a float too.
    if (ParseWhole(value, whole)) return whole;
    float decimal = 0;
    if (ParseWhole(value, decimal)) return decimal;
    return value;
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
    std::vector<CsvRow> rows;
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    const std::vector<std::string_view> header = SplitFields(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string_view> values = SplitFields(lines[l]);
        // The test sees the raw field: a line starting with an empty pair of quotes is kept.
        if (values.empty() || values[0].empty()) continue;
        CsvRow row;
        for (std::size_t c = 0; c < header.size() && c < values.size(); ++c)
            row[std::string(header[c])] = ReadValue(values[c]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace dunmere::devtools
