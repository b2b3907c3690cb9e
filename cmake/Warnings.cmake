# Warnings are on for our own code and kept clean.
function(dunmere_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers
                                           $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow>)
  # Clang reports the standard library's own use of a deprecated helper (GCC 12's std::stable_sort) at
  # every sort of ours; nothing of ours is deprecated.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)
  # GCC 12's optimiser reports overflows inside the standard library's strings and vectors that its
  # own inlining made up (copies of 2^63 bytes and more, overlapping a fresh buffer); the sanitizer
  # build checks the real accesses at run time.
  set(gcc_optimised "$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>")
  target_compile_options(${target} PRIVATE
    "$<${gcc_optimised}:-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds;-Wno-restrict>")
endfunction()

# A library built from every source below the given folders (new files are picked up on the next build).
function(dunmere_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE_DIRS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/stubs/${target}.cpp")
    file(WRITE "${stub}" "// ${target} has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${target} ${DUNMERE_LIBRARY_KIND} ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  dunmere_warnings(${target})
endfunction()
