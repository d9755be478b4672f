/*
 * Walks the text once, tracking nesting, a count of values and whether it is inside a string, and
 * stops at the first limit passed.
 */
#include "engine/base/json_limits.h"

namespace engine {

std::string JsonLimitFault(const char* bytes, size_t size, const JsonLimits& limits) {
    size_t values = 1, depth = 0;
    bool inString = false;
    for (size_t i = 0; i < size; ++i) {
        char c = bytes[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limits.depth)
                    return "it nests deeper than " + std::to_string(limits.depth) + " levels";
                // The opener stands for its first element and each comma for one more: [1,2]
                // counts 1 + 1 + 1 = 3, and an empty [] counts 2.
                if (++values > limits.values)
                    return "it holds more than " + std::to_string(limits.values) + " values";
                break;
            case ']':
            case '}':
                // A stray closer must not wrap the unsigned depth.
                if (depth > 0) --depth;
                break;
            case ',':
                if (++values > limits.values)
                    return "it holds more than " + std::to_string(limits.values) + " values";
                break;
            default:
                break;
        }
    }
    return "";
}

}  // namespace engine
