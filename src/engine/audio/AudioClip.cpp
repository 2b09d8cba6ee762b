// Decoding WAV files, through SDL.
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    const std::optional<std::string> file = Resources::Current().ReadFile(path);
    // A missing file gives null, while a file that is there but cannot be used throws.
    if (!file) {
        return nullptr;
    }

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), SDL_TRUE, &format,
                        &bytes, &byteCount)) {
        throw Error("{} is not a sound: {}", path, SDL_GetError());
    }
    // Owns SDL's buffer from here on, so that the throw below frees it too.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || byteCount == 0) {
        throw Error("{} must hold 16-bit samples in mono or stereo", path);
    }

    // Counts the samples of both channels together, and the division drops an odd last byte: 5
    // bytes give 2 samples. The copy uses the rounded count, so it stays within both buffers.
    std::vector<std::int16_t> samples(byteCount / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(name, std::move(samples), format.channels, format.freq);
}

} // namespace engine
