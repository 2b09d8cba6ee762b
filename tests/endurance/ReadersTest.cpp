// Blind mutations of a sample for each reader. scripts/fuzz searches much deeper.
#include "endurance/Readers.h"

#include "endurance/EnduranceTest.h"
#include "endurance/Rubbish.h"
#include "engine/core/Error.h"

namespace {

constexpr int TextsPerRound = 300;

using ReadersTest = EnduranceTest;

void ReadOrRefuse(const Reader& reader, const std::string& text) {
    try {
        reader.Read(text);
    } catch (const engine::Error&) {
        // A refusal is a sound answer.
    }
}

TEST_F(ReadersTest, ScrambledTextIsReadOrRefused) {
    ForEachRound(1, [this](int) {
        for (const Reader& reader : Readers()) {
            EXPECT_NO_THROW(reader.Read(reader.Sample)) << reader.Name;
            for (int count = 0; count < TextsPerRound; ++count) {
                const std::string text = Scrambled(std::string(reader.Sample), random);
                EXPECT_NO_THROW(ReadOrRefuse(reader, text)) << text;
            }
        }
    });
}

} // namespace
