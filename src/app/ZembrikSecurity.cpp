/*
 * Encrypts and decrypts short texts in two layers. The string functions convert Base64 and cut the
 * initialisation vector from the key, then hand over to the byte functions, which check their
 * arguments and run the cipher.
 */
#include "app/ZembrikSecurity.h"

#include "BuildKey.h"
#include "platform/Cipher.h"

namespace Tolvane::ZembrikSecurity {
namespace {

constexpr std::size_t IvLength = 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void RequireArguments(std::string_view textName, std::string_view text, std::string_view key,
                      std::string_view iv) {
    // The text is checked first, then the key, then the vector, and the first empty one is named.
    // An empty key also yields an empty vector, but the error names the key.
    for (const auto& [name, value] : {std::pair{textName, text}, {"key", key}, {"iv", iv}}) {
        if (value.empty()) {
            throw engine::Error("The argument '{}' is missing", name);
        }
    }
}

} // namespace

std::string_view BuildKey() {
    return BREVANOR_AES_KEY;
}

std::string DecryptStringAES(std::string_view cipherText, std::string_view key) {
    return DecryptStringFromBytes(platform::FromBase64(cipherText), key, key.substr(0, IvLength));
}

std::string EncryptStringAES(std::string_view plainText, std::string_view key) {
    return platform::ToBase64(EncryptStringToBytes(plainText, key, key.substr(0, IvLength)));
}

std::string DecryptStringFromBytes(std::string_view cipherText, std::string_view key, std::string_view iv) {
    RequireArguments("cipherText", cipherText, key, iv);
    try {
        const std::string text = platform::DecryptAes(cipherText, key, iv);
        // A leading mark is three bytes that don't belong to the text: 10 decrypted bytes that
        // begin with it return 7.
        return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
    } catch (const platform::DecryptionError&) {
        throw engine::Error("Wrong Decryption Key");
    }
}

std::string EncryptStringToBytes(std::string_view plainText, std::string_view key, std::string_view iv) {
    RequireArguments("plainText", plainText, key, iv);
    return platform::EncryptAes(plainText, key, iv);
}

} // namespace Tolvane::ZembrikSecurity
