/*
 * Turns text into a document tree through nlohmann's event parser, refusing oversized input before
 * parsing and over-deep input during it. ParseJson checks the byte count, then the parser reports
 * each value to BoundedBuilder, which counts open containers and passes accepted events to the
 * library's tree builder. The first false from the builder ends the parse, and ParseJson returns
 * its message instead of the partial tree.
 */
#include "platform/JsonParse.hpp"

#include <exception>

namespace dunmere::platform {

namespace {

// The library's own tree builder, stopped at the first object or list that opens past the depth limit, and
// keeping the parser's message instead of throwing it.
template <typename Document>
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Document> {
    using Base = nlohmann::detail::json_sax_dom_parser<Document>;

public:
    BoundedBuilder(Document& result, int maxDepth) : Base(result, false), maxDepth_(maxDepth) {}

    // Hides the base's non-virtual method, so the parser must be handed a BoundedBuilder pointer
    // for the depth check to run.
    bool start_object(std::size_t size) { return Open() && Base::start_object(size); }
    bool start_array(std::size_t size) { return Open() && Base::start_array(size); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    // A template because the parser reports syntax errors and out-of-range numbers such as 1e999
    // as different exception types.
    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        if (error_.empty()) error_ = std::string("not JSON (") + e.what() + ")";
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Open() {
        // Counts containers open at once, not in total: [[],[]] peaks at 2. With a limit of 64,
        // the 65th nested one fails before it joins the tree.
        if (++depth_ <= maxDepth_) return true;
        error_ = "nested more than " + std::to_string(maxDepth_) + " levels deep";
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string error_;
};

}  // namespace

template <typename Document>
std::optional<Document> ParseJson(std::string_view text, std::string* error, const JsonLimits& limits) {
    // Success leaves `error` untouched, so callers must test the result, not the string.
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes)
        return fail(std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(limits.maxBytes) +
                    " bytes");
    Document document;
    BoundedBuilder<Document> builder(document, limits.maxDepth);
    try {
        using Input = nlohmann::detail::iterator_input_adapter<const char*>;
        nlohmann::detail::parser<Document, Input> parser(Input(text.data(), text.data() + text.size()));
        // Strict also rejects anything but whitespace after the document, as in "1 2".
        if (!parser.sax_parse(&builder, /*strict=*/true))
            return fail(builder.Error().empty() ? "not JSON" : builder.Error());
    } catch (const std::exception& e) {
        return fail(std::string("not JSON (") + e.what() + ")");
    }
    return document;
}

// The template's body is visible only here, so another document type needs its own line.
template std::optional<Json> ParseJson<Json>(std::string_view, std::string*, const JsonLimits&);
template std::optional<nlohmann::json> ParseJson<nlohmann::json>(std::string_view, std::string*, const JsonLimits&);

}  // namespace dunmere::platform
