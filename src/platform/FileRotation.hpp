// Holds an append-only file of lines to a size: the full file is moved aside as its ".1" sibling (replacing
// the one before), so at most about twice the limit is ever kept.
#pragma once

#include <cstdint>
#include <filesystem>

namespace dunmere::platform {

// "events.jsonl" -> "events.1.jsonl", "server.log" -> "server.1.log", "journal" -> "journal.1".
std::filesystem::path RotatedName(const std::filesystem::path& file);

// To be called before `incoming` more bytes are appended to `file`: when they would take a file that is
// not empty past maxBytes, it is renamed to RotatedName(file). True when it was moved, so that a stream
// still open on it must be opened again; a file that cannot be moved is logged and kept growing.
bool RotateBeforeAppend(const std::filesystem::path& file, std::uintmax_t incoming, std::uintmax_t maxBytes);

}  // namespace dunmere::platform
