// Hands libFuzzer's inputs to the reader that BREVANOR_READER names. Without that it lists the readers.
#include "endurance/Readers.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const Reader* chosenReader = nullptr;

} // namespace

/// Also puts the reader's sample into the corpus folder, which must be the last argument.
extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    const char* const name = std::getenv("BREVANOR_READER");
    for (const Reader& reader : Readers()) {
        if (!name) {
            fmt::print("{}\n", reader.Name);
        } else if (reader.Name == name) {
            chosenReader = &reader;
        }
    }
    if (!name) {
        std::exit(EXIT_SUCCESS);
    }
    if (!chosenReader) {
        fmt::print(stderr, "There is no reader '{}'\n", name);
        std::exit(EXIT_FAILURE);
    }
    const std::filesystem::path corpus = (*arguments)[*argumentCount - 1];
    std::ofstream(corpus / "sample") << chosenReader->Sample;

    static engine::Tracked silence;
    engine::LogSinks().Add({silence, [](const engine::LogRecord&) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    try {
        chosenReader->Read({bytes, size});
    } catch (const engine::Error&) {
        // A refusal is a sound answer.
    }
    return 0;
}
