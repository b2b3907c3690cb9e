// The JSON library, for every file of the game, its server, tests and benchmarks: include this instead
// of <nlohmann/json.hpp>.
//
// The library is all templates, so each file that parses, writes or copies a document used to compile
// and emit the whole parser, writer and document class again: in a debug build with sanitizers that was
// often half of a file's code and a third of its compile time. The game's two document types, their
// parsers for the inputs the game reads and their writer are compiled once, in Json.cpp, and declared
// here, so other files call that copy.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The classes named here are the library's own; another version may name them apart, and then every
// file simply compiles its own copies again.
#if NLOHMANN_JSON_VERSION_MAJOR == 3 && NLOHMANN_JSON_VERSION_MINOR == 11
#define DUNMERE_JSON_COMPILED_ONCE 1

#define DUNMERE_JSON_DOCUMENT_INSTANCES(KEYWORD, DOCUMENT)                                            \
    KEYWORD template class nlohmann::detail::serializer<DOCUMENT>;                                     \
    KEYWORD template class nlohmann::detail::json_sax_dom_parser<DOCUMENT>;                            \
    KEYWORD template class nlohmann::detail::json_sax_dom_callback_parser<DOCUMENT>;                   \
    KEYWORD template class nlohmann::detail::parser<                                                   \
        DOCUMENT, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;             \
    KEYWORD template class nlohmann::detail::lexer<                                                    \
        DOCUMENT, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;             \
    KEYWORD template class nlohmann::detail::parser<DOCUMENT,                                          \
                                                    nlohmann::detail::iterator_input_adapter<const char*>>; \
    KEYWORD template class nlohmann::detail::lexer<DOCUMENT,                                           \
                                                   nlohmann::detail::iterator_input_adapter<const char*>>; \
    KEYWORD template class nlohmann::detail::parser<DOCUMENT, nlohmann::detail::input_stream_adapter>; \
    KEYWORD template class nlohmann::detail::lexer<DOCUMENT, nlohmann::detail::input_stream_adapter>;  \
    KEYWORD template class std::vector<DOCUMENT>;

#define DUNMERE_JSON_INSTANCES(KEYWORD)                                                                \
    KEYWORD template class nlohmann::basic_json<nlohmann::ordered_map>;                                \
    KEYWORD template class nlohmann::basic_json<>;                                                     \
    KEYWORD template struct nlohmann::ordered_map<std::string, nlohmann::ordered_json>;                \
    DUNMERE_JSON_DOCUMENT_INSTANCES(KEYWORD, nlohmann::ordered_json)                                   \
    DUNMERE_JSON_DOCUMENT_INSTANCES(KEYWORD, nlohmann::json)

DUNMERE_JSON_INSTANCES(extern)
#endif
