// cmake/FormatInstances.hpp declares that the formatting engine for char is compiled once, in the fmt
// library. Clang spells that instance's symbol apart from GCC, which built the library, so a clang build
// would find no such symbol there: with clang the engine is compiled once here instead.
#if defined(__clang__) && __has_include(<fmt/format.h>)
#include <fmt/format.h>
#if FMT_VERSION >= 90000 && FMT_VERSION < 100000 && !defined(FMT_HEADER_ONLY)
FMT_BEGIN_NAMESPACE
namespace detail {
template FMT_API void vformat_to<char>(buffer<char>&, string_view, basic_format_args<FMT_BUFFER_CONTEXT(char)>,
                                       locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
#endif
