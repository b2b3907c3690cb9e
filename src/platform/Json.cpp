// The one compiled copy of the JSON document types, parsers and writer that Json.hpp declares.
#include "platform/Json.hpp"

#ifdef DUNMERE_JSON_COMPILED_ONCE
DUNMERE_JSON_INSTANCES()
#endif
