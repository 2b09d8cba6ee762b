// The cipher and Base64, on OpenSSL.
#include "platform/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace platform {
namespace {

// Wraps OpenSSL's EVP interface so that callers pass and receive whole strings. Both AES functions
// run through Transform and differ only in its direction, while the Base64 functions size their
// own buffers. No state outlives a call, and failures leave as exceptions.
constexpr size_t KeyBytes = 32;
constexpr size_t BlockBytes = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// OpenSSL counts in int. Room is left for the padding block and for Base64's growth by a third.
int Length(std::string_view bytes) {
    // Half of the int range, 1073741823 bytes, still fits an int after gaining a block or growing
    // to 4/3.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) / 2) {
        throw engine::Error("{} bytes are too many to encode or encrypt at once", bytes.size());
    }
    return static_cast<int>(bytes.size());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the views hold, so both
    // lengths are checked first.
    if (key.size() != KeyBytes) {
        throw engine::Error("An AES-256 key has {} bytes, not {}", KeyBytes, key.size());
    }
    if (iv.size() != BlockBytes) {
        throw engine::Error("An AES initialisation vector has {} bytes, not {}", BlockBytes, iv.size());
    }

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv),
                                       direction == Direction::Encrypt)) {
        throw engine::Error("AES-256 is not available");
    }

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 16 from Update and
    // 16 from Final, 32 in a buffer of 36.
    std::string output(input.size() + BlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        // OpenSSL queues errors per thread, and one left there could be taken for the failure of a
        // later call.
        ERR_clear_error();
        throw DecryptionError("The data is damaged or was encrypted under another key");
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

} // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return Transform(Direction::Encrypt, plain, key, iv);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Transform(Direction::Decrypt, cipher, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL's closing zero lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL would accept padding anywhere, and counts it as data.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding, so a stray
    // character in the middle fails the test below.
    const size_t end = digits.find_first_not_of(Alphabet);
    const std::string padding = end == std::string::npos ? "" : digits.substr(end);
    if (digits.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) {
        throw engine::Error("The text is not valid Base64");
    }

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    // Padding was decoded to zero bytes, one for each '=', which are cut off here: "QQ==" gives 3
    // bytes, of which 1 stays.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace platform
