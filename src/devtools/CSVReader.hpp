// CSVReader reads the designers' comma-separated tables for importing: the first line names the columns,
// every later line becomes one row of values by column name. A comma inside a quoted field does not split
// it. The splitting is done by hand in one pass over each line, so a line of any length costs its length.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dunmere::devtools {

// A cell reads as a whole number when it is one, else as a decimal number, else it stays text.
using CsvValue = std::variant<int, float, std::string>;
using CsvRow = std::map<std::string, CsvValue>;

class CSVReader {
public:
    // The quote is trimmed from both ends of every value.
    static constexpr char TRIM_CHARS = '"';

    // Rows in line order; none when the text has fewer than two lines. A line that gives no values or
    // whose first value is empty is skipped; a column past the shorter of the names and the values is
    // left out; a later column of an equal name overwrites an earlier one.
    static std::vector<CsvRow> Read(std::string_view text);

    // The lines of the text, broken at CR LF, LF CR, LF or CR (in that order of preference).
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // The fields of a line, split at each comma followed by an even number of quotes up to the line's end.
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // The value of one field: quotes trimmed from both ends, backslashes removed, then read as a number
    // where it is one.
    static CsvValue ReadValue(std::string_view field);
};

}  // namespace dunmere::devtools
