// Saved records as JSON: one mapping per record, declared next to it with DUNMERE_RECORD.
//
//   enum class Currency { Coin = 4, Gem = 5 };
//   DUNMERE_ENUM_NAMES(Currency, Coin, Gem)        // needed where the enum keys a map
//
//   struct WalletData {
//       int level = 1;
//       Currency favourite = Currency::Coin;        // written as a number: 4
//       std::map<Currency, int> balance;            // keys by name: {"Coin": 10}
//       platform::OrderedMap<std::string, int> seen;  // keeps insertion order
//       platform::DateTime lastVisit;               // ISO 8601 text
//       platform::JsonInString<std::vector<ItemData>> items;  // a JSON document inside a string
//       std::optional<int> streak;                  // null when empty
//   };
//   DUNMERE_RECORD(WalletData, level, favourite, balance, seen, lastVisit, items, streak)
//
//   std::string text = platform::ToJsonText(wallet);
//   std::string error;
//   std::optional<WalletData> back = platform::FromJsonText<WalletData>(text, &error);
//
// Reading: a member missing from the text (or null) keeps the fresh record's default, a member the record
// does not know is ignored, an enum-keyed map entry with an unknown name is skipped (an
// OrderedMapKeepingUnknown keeps it instead). Nothing throws through. Two ways:
// - strict (ReadJson, FromJsonText): text that is not JSON, or a value of the wrong type anywhere, makes the
//   whole read fail with a message naming the member;
// - tolerant (ReadJsonTolerant, FromJsonTextTolerant): each member, list element and map entry that does not
//   read is left out (a member keeps its value; a list element may keep its place with its default) and
//   listed in a JsonReadReport; only a document that is not JSON, or whose root is not of the record's form,
//   fails the read.
//
// Every list and map of a record holds at most LONGEST_SAVED_LIST entries: a longer one is damaged (no game
// makes one), reads as a value that does not read, and is never walked entry by entry.
//
//   platform::JsonReadReport report;
//   auto wallet = platform::FromJsonTextTolerant<WalletData>(text, report, &error);
//   for (const auto& skipped : report.Skipped()) spdlog::error("wallet: {}", skipped.Text());
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DateTime.hpp"
#include "platform/JsonParse.hpp"

namespace dunmere::platform {

// A map that keeps its entries in insertion order (a vector of pairs; lookups are linear, fine for the few
// dozen entries of a saved record).
template <typename Key, typename Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

// A member whose JSON value is a string holding a JSON document of T.
template <typename T>
struct JsonInString {
    T value{};

    JsonInString() = default;
    JsonInString(T v) : value(std::move(v)) {}  // NOLINT: converting on purpose
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    bool operator==(const JsonInString&) const = default;
};

// What went wrong while reading a record; the message names the member ("boards[2].items: expected a
// string").
class JsonRecordError : public std::exception {
public:
    explicit JsonRecordError(std::string message, std::string path = {})
        : path_(std::move(path)),
          message_(std::move(message)),
          text_(path_.empty() ? message_ : path_ + ": " + message_) {}
    // The same error seen from the enclosing value: a member name, or an index written as "[2]".
    JsonRecordError Within(std::string_view segment) const {
        std::string path(segment);
        if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
        return JsonRecordError(message_, std::move(path));
    }
    const std::string& Path() const { return path_; }
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string path_;
    std::string message_;
    std::string text_;
};

// What a tolerant read left out, in reading order. While the read runs it also tracks where it is, so that
// each entry names the whole way to the value ("gameplayData.rewardStackData[1]").
class JsonReadReport {
public:
    JsonReadReport() = default;
    // With `elementsKeepTheirPlaces`, a list element that does not read stays in the list with its default
    // value instead of being left out: for tables read by position (one entry per tier).
    explicit JsonReadReport(bool elementsKeepTheirPlaces) : elementsKeepTheirPlaces_(elementsKeepTheirPlaces) {}
    bool ElementsKeepTheirPlaces() const { return elementsKeepTheirPlaces_; }

    struct Skip {
        std::string path;     // the value left out
        std::string message;  // why it did not read
        std::string value;    // the JSON it held, cut short when long
        std::string Text() const { return (path.empty() ? message : path + ": " + message) + " (was " + value + ")"; }
    };
    const std::vector<Skip>& Skipped() const { return skipped_; }
    bool Empty() const { return skipped_.empty(); }

    // Used by the reader while it walks the document.
    void Enter(std::string_view segment) { path_.emplace_back(segment); }
    void Leave() { path_.pop_back(); }
    void Note(const JsonRecordError& error, const Json& value) {
        JsonRecordError whole = error;
        for (auto it = path_.rbegin(); it != path_.rend(); ++it) whole = whole.Within(*it);
        skipped_.push_back({whole.Path(), whole.Message(), Shown(value)});
    }
    // A value as a log line shows it: its JSON, cut short when long.
    static std::string Shown(const Json& value) {
        constexpr size_t LONGEST_VALUE = 120;
        std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (text.size() > LONGEST_VALUE) text = text.substr(0, LONGEST_VALUE) + "...";
        return text;
    }

private:
    bool elementsKeepTheirPlaces_ = false;
    std::vector<std::string> path_;
    std::vector<Skip> skipped_;
};

// An ordered map keyed by a named enum that also keeps the entries whose names this build does not know, as
// the JSON they held, and writes them back after the known ones: a record written by a newer build loses
// nothing when an older one reads and saves it.
template <typename Key, typename Value>
struct OrderedMapKeepingUnknown : nlohmann::ordered_map<Key, Value> {
    nlohmann::ordered_map<std::string, Json> unknownEntries;
    bool operator==(const OrderedMapKeepingUnknown&) const = default;
};

// The most entries a list or map of a saved record holds. Far above what any game reaches (a board has 63
// cells, a player a few dozen orders), and low enough that loading what a damaged or forged text holds stays
// quick even where the game does per-entry work over the whole list.
inline constexpr size_t LONGEST_SAVED_LIST = 10000;

namespace json_detail {

template <typename T, template <typename...> class Template>
struct IsInstance : std::false_type {};
template <template <typename...> class Template, typename... Args>
struct IsInstance<Template<Args...>, Template> : std::true_type {};
template <typename T, template <typename...> class Template>
inline constexpr bool kIs = IsInstance<std::remove_cvref_t<T>, Template>::value;

template <typename T>
inline constexpr bool kIsMap =
    kIs<T, std::map> || kIs<T, std::unordered_map> || kIs<T, nlohmann::ordered_map>;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    DunmereEnumNames(E{});
};

template <typename T>
concept Record = requires(Json& j, const T& t, T& m) {
    DunmereRecordWrite(j, t);
    DunmereRecordRead(std::as_const(j), m);
};

[[noreturn]] inline void Fail(std::string_view what) {
    throw JsonRecordError(std::string(what));
}

inline void ExpectObject(const Json& in) {
    if (!in.is_object()) Fail("expected an object");
}

inline void ExpectNotTooLong(const Json& in) {
    if (in.size() > LONGEST_SAVED_LIST)
        Fail(std::to_string(in.size()) + " entries, more than the " + std::to_string(LONGEST_SAVED_LIST) +
             " a saved list holds");
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [value, text] : DunmereEnumNames(E{}))
        if (text == name) return value;
    return std::nullopt;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [v, text] : DunmereEnumNames(E{}))
        if (v == value) return text;
    return {};
}

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        static_assert(NamedEnum<K>, "an enum that keys a map needs DUNMERE_ENUM_NAMES");
        const std::string_view name = EnumName(key);
        // A value without a name (a number cast into the enum) keeps its number, so nothing is lost.
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(key)) : std::string(name);
    } else {
        static_assert(std::is_integral_v<K>, "map keys are strings, named enums or integers");
        return std::to_string(key);
    }
}

// nullopt: skip the entry (an enum name this build does not know).
template <typename K>
std::optional<K> KeyFromText(const std::string& text) {
    if constexpr (std::is_convertible_v<const std::string&, K> && !std::is_arithmetic_v<K> &&
                  !std::is_enum_v<K>) {
        return K(text);
    } else if constexpr (std::is_enum_v<K>) {
        if (auto named = EnumFromName<K>(text)) return named;
        std::underlying_type_t<K> number{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec == std::errc() && end == text.data() + text.size()) return static_cast<K>(number);
        return std::nullopt;
    } else {
        K number{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec != std::errc() || end != text.data() + text.size())
            Fail("the key \"" + text + "\" is not a number");
        return number;
    }
}

// A member that keeps its saved text between saves (SavedPart): read and written as the value it holds.
template <typename T>
concept KeepsSavedText = requires(const T& part) {
    typename T::SavedValue;
    part.Get();
};

template <typename T>
void Write(Json& out, const T& value);
// With a report the read is tolerant (see the file's head); without one, the first bad value throws.
template <typename T>
void Read(const Json& in, T& value, JsonReadReport* report = nullptr);

// Reads one part of a value (a member, an element, an entry) named by `segment`. Strict: an error comes out
// naming the part. Tolerant: the error goes into the report and false comes back, the part unread.
template <typename F>
bool ReadPart(const Json& in, std::string_view segment, JsonReadReport* report, F&& read) {
    if (!report) {
        try {
            read();
        } catch (const JsonRecordError& e) {
            throw e.Within(segment);
        } catch (const nlohmann::json::exception& e) {
            throw JsonRecordError(e.what(), std::string(segment));
        }
        return true;
    }
    report->Enter(segment);
    bool whole = true;
    try {
        read();
    } catch (const JsonRecordError& e) {
        report->Note(e, in);
        whole = false;
    } catch (const std::exception& e) {  // a type with its own mapping may throw anything
        report->Note(JsonRecordError(e.what()), in);
        whole = false;
    }
    report->Leave();
    return whole;
}

template <typename T>
void Write(Json& out, const T& value) {
    if constexpr (KeepsSavedText<T>) {
        Write(out, value.Get());
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (Record<T>) {
        DunmereRecordWrite(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // Through the float's shortest text, so 0.1f is written as 0.1 and not as 0.10000000149011612.
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        double d = value;
        if (ec == std::errc()) std::from_chars(buf, end, d);
        out = d;
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out = std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = value.ToIsoString();
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        out = value.ToString();
    } else if constexpr (kIs<T, std::optional>) {
        if (value)
            Write(out, *value);
        else
            out = nullptr;
    } else if constexpr (kIs<T, JsonInString>) {
        Json inner;
        Write(inner, value.value);
        out = inner.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if constexpr (kIs<T, OrderedMapKeepingUnknown>) {
        out = Json::object();
        for (const auto& [k, v] : value) Write(out[KeyText(k)], v);
        for (const auto& [k, v] : value.unknownEntries) out[k] = v;
    } else if constexpr (kIsMap<T>) {
        out = Json::object();
        for (const auto& [k, v] : value) Write(out[KeyText(k)], v);
    } else if constexpr (kIs<T, std::vector>) {
        out = Json::array();
        out.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value) {
            Json item;
            Write(item, static_cast<const typename T::value_type&>(element));
            out.push_back(std::move(item));
        }
    } else {
        out = value;  // a type with its own nlohmann mapping
    }
}

template <typename T>
void ReadInteger(const Json& in, T& value) {
    if (in.is_number_unsigned()) {
        const auto u = in.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail("the number is out of range");
        value = static_cast<T>(u);
    } else if (in.is_number_integer()) {
        const auto i = in.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
                Fail("the number is out of range");
        } else {
            if (i < 0 || static_cast<uint64_t>(i) > std::numeric_limits<T>::max())
                Fail("the number is out of range");
        }
        value = static_cast<T>(i);
    } else if (in.is_number_float()) {
        const double d = in.get<double>();
        if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            Fail("expected a whole number");
        value = static_cast<T>(d);
    } else {
        Fail("expected a number");
    }
}

template <typename T>
void Read(const Json& in, T& value, JsonReadReport* report) {
    if constexpr (KeepsSavedText<T>) {
        typename T::SavedValue read = value.Get();
        Read(in, read, report);
        value.Set(std::move(read));
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (kIs<T, std::optional>) {
        if (in.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            Read(in, inner, report);
            value = std::move(inner);
        }
    } else if (in.is_null()) {
        return;  // null reads as missing: the default stays
    } else if constexpr (Record<T>) {
        ExpectObject(in);
        DunmereRecordRead(in, value, report);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) Fail("expected true or false");
        value = in.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (in.is_string()) {
            if constexpr (NamedEnum<T>) {
                if (auto named = EnumFromName<T>(in.get_ref<const std::string&>())) {
                    value = *named;
                    return;
                }
            }
            Fail("unknown name \"" + in.get<std::string>() + "\"");
        }
        std::underlying_type_t<T> number{};
        ReadInteger(in, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) Fail("expected a number");
        value = static_cast<T>(in.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) Fail("expected a string");
        value = in.get<std::string>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!in.is_string()) Fail("expected a date as text");
        auto date = DateTime::ParseIso(in.get_ref<const std::string&>());
        if (!date) Fail("\"" + in.get<std::string>() + "\" is not an ISO 8601 date");
        value = *date;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        if (!in.is_string()) Fail("expected a time span as text");
        auto span = TimeSpan::Parse(in.get_ref<const std::string&>());
        if (!span) Fail("\"" + in.get<std::string>() + "\" is not a time span");
        value = *span;
    } else if constexpr (kIs<T, JsonInString>) {
        if (!in.is_string()) {
            Read(in, value.value, report);  // also accept the document itself
            return;
        }
        const auto& text = in.get_ref<const std::string&>();
        if (text.empty()) return;
        std::string error;
        const std::optional<Json> inner = ParseJson(text, &error);
        if (!inner) Fail("the text inside the string is " + error);
        Read(*inner, value.value, report);
    } else if constexpr (kIsMap<T> || kIs<T, OrderedMapKeepingUnknown>) {
        if (!in.is_object()) Fail("expected an object");
        ExpectNotTooLong(in);
        T result;
        for (const auto& [k, v] : in.items()) {
            std::optional<typename T::key_type> key;
            if (!report) {
                key = KeyFromText<typename T::key_type>(k);
            } else if (!ReadPart(v, k, report, [&] {
                           key = KeyFromText<typename T::key_type>(k);
                           if (!key && !kIs<T, OrderedMapKeepingUnknown>) Fail("unknown name");
                       })) {
                continue;
            }
            if (!key) {
                if constexpr (kIs<T, OrderedMapKeepingUnknown>) result.unknownEntries[k] = v;
                continue;  // a strict read skips an unknown name silently
            }
            typename T::mapped_type mapped{};
            if (ReadPart(v, k, report, [&] { Read(v, mapped, report); }))
                result[std::move(*key)] = std::move(mapped);
        }
        value = std::move(result);
    } else if constexpr (kIs<T, std::vector>) {
        if (!in.is_array()) Fail("expected an array");
        ExpectNotTooLong(in);
        T result;
        result.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            if (ReadPart(in[i], "[" + std::to_string(i) + "]", report, [&] { Read(in[i], element, report); }) ||
                report->ElementsKeepTheirPlaces())
                result.push_back(std::move(element));
        }
        value = std::move(result);
    } else {
        in.get_to(value);  // a type with its own nlohmann mapping
    }
}

template <typename T>
void WriteMember(Json& out, const char* name, const T& value) {
    Write(out[name], value);
}

// --- Writing text straight from the record -------------------------------------------------------------
// The same text as Write then dump, without the tree: no member is copied into a Json, no finished subtree
// is copied again, and only strings and numbers cost anything. Values that are Json already, floating
// numbers and strings with bytes beyond ASCII go through nlohmann's own serializer, so the text matches it
// byte for byte (its number format, its U+FFFD for bytes that are not UTF-8).

inline void AppendSerialized(std::string& out, const Json& value) {
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                                  Json::error_handler_t::replace);
    serializer.dump(value, false, false, 0);
}

// The text as a JSON string, quotes included.
inline void AppendString(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return AppendSerialized(out, Json(std::string(text)));
    out += '"';
    size_t plain = 0;  // start of the run of bytes that need no escape
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 0xf];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

template <typename T>
void AppendInteger(std::string& out, T value) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

template <typename T>
void WriteText(std::string& out, const T& value);

template <typename T>
void WriteMemberText(std::string& out, bool& first, std::string_view quotedNameAndColon, const T& value) {
    if (!first) out += ',';
    first = false;
    out += quotedNameAndColon;
    WriteText(out, value);
}

template <typename M>
void WriteEntriesText(std::string& out, bool& first, const M& map) {
    for (const auto& [k, v] : map) {
        if (!first) out += ',';
        first = false;
        AppendString(out, KeyText(k));
        out += ':';
        WriteText(out, v);
    }
}

// A type can write its own text with an ADL function DunmereJsonAppend(std::string&, const T&) (cached texts).
template <typename T>
concept AppendsItsOwnText = requires(std::string& out, const T& value) { DunmereJsonAppend(out, value); };

template <typename T>
void WriteText(std::string& out, const T& value) {
    if constexpr (AppendsItsOwnText<T>) {
        DunmereJsonAppend(out, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        AppendSerialized(out, value);
    } else if constexpr (Record<T>) {
        DunmereRecordWriteText(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        Json number;
        Write(number, value);
        AppendSerialized(out, number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, std::string_view(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        AppendString(out, value.ToIsoString());
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        AppendString(out, value.ToString());
    } else if constexpr (kIs<T, std::optional>) {
        if (value)
            WriteText(out, *value);
        else
            out += "null";
    } else if constexpr (kIs<T, JsonInString>) {
        std::string inner;
        WriteText(inner, value.value);
        AppendString(out, inner);
    } else if constexpr (kIs<T, OrderedMapKeepingUnknown>) {
        bool first = true;
        out += '{';
        WriteEntriesText(out, first, value);
        WriteEntriesText(out, first, value.unknownEntries);
        out += '}';
    } else if constexpr (kIsMap<T>) {
        bool first = true;
        out += '{';
        WriteEntriesText(out, first, value);
        out += '}';
    } else if constexpr (kIs<T, std::vector>) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            WriteText(out, static_cast<const typename T::value_type&>(value[i]));
        }
        out += ']';
    } else {
        Json tree;
        Write(tree, value);  // a type with its own nlohmann mapping
        AppendSerialized(out, tree);
    }
}

// A tolerant read leaves a member that does not read as it was; the value is read into a copy first, so that
// a half-read value never lands.
template <typename T>
void ReadMember(const Json& in, const char* name, T& value, JsonReadReport* report) {
    auto it = in.find(name);
    if (it == in.end()) return;
    if (!report) {
        ReadPart(*it, name, report, [&] { Read(*it, value); });
        return;
    }
    T read = value;
    if (ReadPart(*it, name, report, [&] { Read(*it, read, report); })) value = std::move(read);
}

// The record read into a copy, which replaces it only when the read went through.
template <typename T>
bool ReadWhole(const Json& doc, T& value, JsonReadReport* report, std::string* error) {
    try {
        T result = value;
        Read(doc, result, report);
        value = std::move(result);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace json_detail

template <typename E>
std::string_view EnumName(E value) {
    return json_detail::EnumName(value);
}
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    return json_detail::EnumFromName<E>(name);
}

template <typename T>
Json ToJson(const T& value) {
    Json out;
    json_detail::Write(out, value);
    return out;
}

// Compact text; bytes that are not UTF-8 are written as U+FFFD rather than failing the save. The same text as
// ToJson(value).dump(), written without building the tree.
template <typename T>
std::string ToJsonText(const T& value) {
    std::string out;
    json_detail::WriteText(out, value);
    return out;
}

// Appends the value's compact text (for a type's own DunmereJsonAppend).
template <typename T>
void AppendJsonText(std::string& out, const T& value) {
    json_detail::WriteText(out, value);
}

// A text member's JSON string form, kept while the text stays the same, so that saving a record again
// escapes only the texts that changed (each cell of the board keeps its item's record as text). It belongs
// to no record's value: any two compare equal.
class JsonStringCache {
public:
    // Appends the text as a JSON string.
    void Append(std::string& out, const std::string& text) const {
        if (!valid_ || source_ != text) {
            json_.clear();
            json_detail::AppendString(json_, text);
            source_ = text;
            valid_ = true;
        }
        out += json_;
    }
    bool operator==(const JsonStringCache&) const { return true; }

private:
    mutable std::string source_;
    mutable std::string json_;
    mutable bool valid_ = false;
};

// Fills the record from the document; on failure the record is left as it was and the error says why.
template <typename T>
bool ReadJson(const Json& doc, T& value, std::string* error = nullptr) {
    return json_detail::ReadWhole(doc, value, nullptr, error);
}

template <typename T>
bool ReadJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    const std::optional<Json> doc = ParseJson(text, error);
    return doc && ReadJson(*doc, value, error);
}

// Fills the record member by member (see the file's head): what does not read keeps its value and is listed in
// the report. False, the record unchanged and `error` saying why, only when the root is not of the record's
// form.
template <typename T>
bool ReadJsonTolerant(const Json& doc, T& value, JsonReadReport& report, std::string* error = nullptr) {
    return json_detail::ReadWhole(doc, value, &report, error);
}

// A fresh record filled member by member from the text; none when the text is not JSON or its root is not of
// the record's form.
template <typename T>
std::optional<T> FromJsonTextTolerant(std::string_view text, JsonReadReport& report, std::string* error = nullptr) {
    const std::optional<Json> doc = ParseJson(text, error);
    if (!doc) return std::nullopt;
    T value{};
    if (!ReadJsonTolerant(*doc, value, report, error)) return std::nullopt;
    return value;
}

// A fresh record filled from the text.
template <typename T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    T value{};
    if (!ReadJsonText(text, value, error)) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> FromJson(const Json& doc, std::string* error = nullptr) {
    T value{};
    if (!ReadJson(doc, value, error)) return std::nullopt;
    return value;
}

}  // namespace dunmere::platform

#define DUNMERE_JSON_ENUM_ENTRY_(value) {DunmereEnum_::value, #value},
#define DUNMERE_JSON_WRITE_MEMBER_(member) \
    ::dunmere::platform::json_detail::WriteMember(dunmereJson_, #member, dunmereRecord_.member);
#define DUNMERE_JSON_WRITE_MEMBER_TEXT_(member)                                                      \
    ::dunmere::platform::json_detail::WriteMemberText(dunmereText_, dunmereFirst_, "\"" #member "\":", \
                                                      dunmereRecord_.member);
#define DUNMERE_JSON_COUNT_MEMBER_(member) +1
#define DUNMERE_JSON_READ_MEMBER_(member) \
    ::dunmere::platform::json_detail::ReadMember(dunmereJson_, #member, dunmereRecord_.member, dunmereReport_);

// The names of an enum's values, for maps keyed by it (and for reading a value written as its name). Place it
// in the enum's namespace.
#define DUNMERE_ENUM_NAMES(Enum, ...)                                                            \
    [[maybe_unused]] inline constexpr auto DunmereEnumNames(Enum) {                              \
        using DunmereEnum_ = Enum;                                                               \
        return std::to_array<std::pair<DunmereEnum_, std::string_view>>(                         \
            {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DUNMERE_JSON_ENUM_ENTRY_, __VA_ARGS__))}); \
    }

// The JSON mapping of a record: the listed members, in this order, under their own names. Place it in the
// record's namespace; up to 63 members. It also lets nlohmann convert the record (Json j = record;
// j.get<Type>(), which throws JsonRecordError on a bad value).
#define DUNMERE_RECORD(Type, ...)                                                                 \
    [[maybe_unused]] inline void DunmereRecordWrite(::dunmere::platform::Json& dunmereJson_,      \
                                                    const Type& dunmereRecord_) {                 \
        dunmereJson_ = ::dunmere::platform::Json::object();                                       \
        dunmereJson_.get_ref<::dunmere::platform::Json::object_t&>().reserve(                     \
            0 NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DUNMERE_JSON_COUNT_MEMBER_, __VA_ARGS__)));  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DUNMERE_JSON_WRITE_MEMBER_, __VA_ARGS__))        \
    }                                                                                             \
    [[maybe_unused]] inline void DunmereRecordWriteText(std::string& dunmereText_,                \
                                                        const Type& dunmereRecord_) {             \
        bool dunmereFirst_ = true;                                                                \
        dunmereText_ += '{';                                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DUNMERE_JSON_WRITE_MEMBER_TEXT_, __VA_ARGS__))   \
        dunmereText_ += '}';                                                                      \
    }                                                                                             \
    [[maybe_unused]] inline void DunmereRecordRead(                                               \
        const ::dunmere::platform::Json& dunmereJson_, Type& dunmereRecord_,                      \
        ::dunmere::platform::JsonReadReport* dunmereReport_ = nullptr) {                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DUNMERE_JSON_READ_MEMBER_, __VA_ARGS__))         \
    }                                                                                             \
    [[maybe_unused]] inline void to_json(::dunmere::platform::Json& j, const Type& r) {           \
        DunmereRecordWrite(j, r);                                                                 \
    }                                                                                             \
    [[maybe_unused]] inline void from_json(const ::dunmere::platform::Json& j, Type& r) {         \
        ::dunmere::platform::json_detail::ExpectObject(j);                                        \
        DunmereRecordRead(j, r);                                                                  \
    }
