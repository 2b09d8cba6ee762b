// AES-256 for the short texts that arrive encrypted in the remote configuration.
#pragma once

#include <string>
#include <string_view>

namespace Tolvane::ZembrikSecurity {

/// The 32 characters that the build was given in BREVANOR_AES_KEY; empty by default.
std::string_view BuildKey();

// These exchange Base64 text. The initialisation vector is the first half of the key, for every message,
// because the data that exists was made that way.
std::string DecryptStringAES(std::string_view cipherText, std::string_view key = BuildKey());
std::string EncryptStringAES(std::string_view plainText, std::string_view key = BuildKey());

// These exchange raw bytes. An empty argument throws an error that names it.
std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view key, std::string_view iv);
std::string EncryptStringToBytes(std::string_view plainText, std::string_view key, std::string_view iv);

} // namespace Tolvane::ZembrikSecurity
