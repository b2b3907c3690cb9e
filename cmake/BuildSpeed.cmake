# Keeps the edit-build loop short: a fast linker and archives that only point at their objects.
include(CheckLinkerFlag)

# A rebuild relinks every test and benchmark program against the whole game; lld does that in a
# fraction of the default linker's time on these debug objects.
check_linker_flag(CXX "-fuse-ld=lld" DUNMERE_HAVE_LLD)
if(DUNMERE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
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
