#pragma once
// Base64 (RFC 4648, with padding) for bytes carried inside JSON text.
#include <string>

namespace engine {

std::string Base64Encode(const std::string& bytes);
// False when `text` is not padded base64 of the standard alphabet (out emptied then).
bool Base64Decode(const std::string& text, std::string& out);

}  // namespace engine
