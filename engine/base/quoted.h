#pragma once
// Texts taken from files, made fit for a message: a message that quotes a damaged or
// hostile file must neither carry its control characters to the terminal nor run on for
// megabytes.
#include <cstddef>
#include <string>

namespace engine {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates.
bool IsValidUtf8(const std::string& text);

// `text` in double quotes, with quotes, backslashes, control characters and bytes that are
// not UTF-8 escaped (\n, \t, \", \\, \xHH), cut after about `longest` bytes of the
// original with "..." and the full length when it was longer.
std::string Quoted(const std::string& text, size_t longest = 80);

}  // namespace engine
