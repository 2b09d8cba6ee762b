// AES-256 in CBC mode with PKCS #7 padding, and Base64. Bytes travel in strings.
#pragma once

#include "engine/core/Error.h"

#include <string>
#include <string_view>

namespace platform {

/// The bytes do not decrypt under this key.
struct DecryptionError : engine::Error {
    using Error::Error;
};

/// The key has 32 bytes and the initialisation vector 16; other lengths are a plain error.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
/// Skips white space, and throws on anything else that is not standard, padded Base64.
std::string FromBase64(std::string_view text);

} // namespace platform
