# Keeps the edit-build loop short: a fast linker, archives that only point at their objects, shared
# libraries in sanitizer builds, a compiler that collects less garbage, one shared copy of the formatting
# engine, and precompiled headers for the outside libraries.
include(CheckLinkerFlag)

# A rebuild relinks every test and benchmark program against the whole game; lld does that in a
# fraction of the default linker's time on these debug objects.
check_linker_flag(CXX "-fuse-ld=lld" DUNMERE_HAVE_LLD)
if(DUNMERE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# GCC spends a sixth of a large file's compile time collecting garbage in a heap that the machine
# could well hold whole; a larger first heap collects less often (each compiler takes about a seventh
# more memory).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=524288)
endif()

# Thin archives record the object paths instead of copying every object into the library, so
# rewriting the game library after one changed object costs next to nothing. They only live in the
# build tree, which is the only place these libraries are used.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Every test and benchmark program links the whole game. Linked statically, each of them is a copy of it
# (half a gigabyte with the sanitizers' data) and a rebuild relinks them all; as shared libraries the
# game is linked once and the programs only point at it. Release builds stay static.
if(DUNMERE_SANITIZE)
  set(dunmere_shared_default ON)
else()
  set(dunmere_shared_default OFF)
endif()
option(DUNMERE_SHARED_LIBS "Link the game's layers as shared libraries" ${dunmere_shared_default})
if(DUNMERE_SHARED_LIBS)
  set(DUNMERE_LIBRARY_KIND SHARED)
else()
  set(DUNMERE_LIBRARY_KIND STATIC)
endif()

# Parsing the outside libraries' headers (JSON, logging, the test framework) is a large share of each
# file's compile time; each group of libraries with the same flags parses them once, into a precompiled
# header that the other libraries of the group reuse. Switch it off to check that every file includes
# what it uses.
option(DUNMERE_PCH "Precompile the outside libraries' headers" ON)

# With fmt as a shared library, cmake/FormatInstances.hpp lets every file take the formatting engine
# from it instead of compiling its own copy. It is read ahead of each file; files with a precompiled
# header get it from there, since anything read ahead of a precompiled header voids it.
set(DUNMERE_FORMAT_INSTANCES "")
if(TARGET fmt::fmt)
  get_target_property(dunmere_fmt_kind fmt::fmt TYPE)
  if(dunmere_fmt_kind STREQUAL "SHARED_LIBRARY")
    set(DUNMERE_FORMAT_INSTANCES ${CMAKE_SOURCE_DIR}/cmake/FormatInstances.hpp)
    add_compile_options("$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS>,>,$<STREQUAL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS_REUSE_FROM>,>>:-include${DUNMERE_FORMAT_INSTANCES}>")
  endif()
endif()

function(dunmere_precompile owner)
  cmake_parse_arguments(ARG "" "" "HEADERS;SHARED_WITH" ${ARGN})
  if(NOT DUNMERE_PCH)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${DUNMERE_FORMAT_INSTANCES} ${ARG_HEADERS})
  # A shared library defines its own export macro, which would make the header unusable for the
  # others; nothing in the game reads it.
  set_target_properties(${owner} ${ARG_SHARED_WITH} PROPERTIES DEFINE_SYMBOL "")
  foreach(target IN LISTS ARG_SHARED_WITH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
  # Clang stamps a precompiled header with the time it was built, which keeps the compiler cache from
  # reusing the files built on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    foreach(target IN ITEMS ${owner} ${ARG_SHARED_WITH})
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endforeach()
  endif()
endfunction()
