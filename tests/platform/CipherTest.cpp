// The cipher against an independent tool's output.
#include "platform/Cipher.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// 32 bytes, the key length of AES-256. The vector below takes 16 of them, one AES block, and must
// stay defined after the key.
const std::string Key = "0123456789abcdefghijklmnopqrstuv";
const std::string Iv = Key.substr(0, 16);

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // The text fills one block exactly, so padding adds a second: 32 bytes, or 44 Base64
    // characters.
    const std::string cipher = "JJyM0tHt7wyuKw4AP/pFzC1QtOMqa8r2la+2RVE+gtI=";
    EXPECT_EQ(ToBase64(EncryptAes("sixteen letters!", Key, Iv)), cipher);
    EXPECT_EQ(DecryptAes(FromBase64(cipher), Key, Iv), "sixteen letters!");
}

TEST(Cipher, RejectsAWrongKeyCutDataAndAKeyOfTheWrongLength) {
    const std::string cipher = EncryptAes("a secret", Key, Iv);
    EXPECT_THROW(DecryptAes(cipher, std::string(32, 'x'), Iv), DecryptionError);
    // Eight letters are padded to 16 bytes; cutting one leaves 15, which is no whole block.
    EXPECT_THROW(DecryptAes(cipher.substr(1), Key, Iv), DecryptionError);
    EXPECT_THAT([&] { DecryptAes(cipher, "short", Iv); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("32 bytes")));
}

TEST(Base64, HandlesEveryPaddingAndRejectsTheRest) {
    // Lengths 0 to 3 cover each padding. The last entry passes its length, as a zero byte would
    // otherwise end the string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\0", 3), "AP8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // White space around the text is ignored.
        EXPECT_EQ(FromBase64(" " + text + "\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "=Zm9"}) {
        EXPECT_THROW(FromBase64(text), engine::Error) << text;
    }
}

} // namespace
} // namespace platform
