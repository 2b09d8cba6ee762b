// The readers of outside text, as the fuzzer and its short seeded stand-in call them.
#pragma once

#include <string_view>
#include <vector>

struct Reader {
    std::string_view Name;
    /// May refuse the text with an engine::Error. Any other exception is a fault.
    void (*Read)(std::string_view text);
    /// A sound text that uses most of the format.
    std::string_view Sample;
};

const std::vector<Reader>& Readers();
