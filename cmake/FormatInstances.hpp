// Read ahead of every file (see BuildSpeed.cmake). The logging library formats through fmt, whose
// version 9 headers define the whole formatting engine (integers, floats, padding, Unicode) without
// saying that the shared library already holds its instance for char: each file that logs compiled and
// emitted the engine again, most of the code of a small file and half its compile time. This declares
// the instance, so files take it from the library.
#pragma once

#if __has_include(<fmt/core.h>)
#include <fmt/core.h>
#if FMT_VERSION >= 90000 && FMT_VERSION < 100000 && !defined(FMT_HEADER_ONLY)
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, string_view,
                                              basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
#endif
