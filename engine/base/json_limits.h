#pragma once
// A bound on what a JSON text may cost before it is parsed. A parsed value takes tens of
// bytes for every one of the text's, so a file of a few megabytes of "[[],[],..." would
// take gigabytes as a tree, and deep nesting takes the stack: both are counted in one pass
// over the bytes, and a text past the limits is refused unparsed.
#include <cstddef>
#include <string>

namespace engine {

struct JsonLimits {
    size_t values = 0;  // arrays, objects and the elements and members in them, at most
    size_t depth = 0;   // arrays and objects inside one another at most
};

// Why the text may not be parsed under `limits`, or "" when it may. Strings are skipped
// with their escapes; what is not JSON is left for the parser to refuse.
std::string JsonLimitFault(const char* bytes, size_t size, const JsonLimits& limits);

}  // namespace engine
