// Short films made of a few pictures.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Signal.h"

#include <vector>

namespace engine {

/// The record config/NAME.json.
struct VideoClip {
    std::vector<Asset<Sprite>> Frames;
    float FramesPerSecond = 8;
    /// How often the frames run before the clip has ended.
    int Repeats = 1;

    ENGINE_FIELDS(Frames, FramesPerSecond, Repeats)
};

/// Plays a clip on the `Image` of its object, in real time.
class VideoPlayer : public Component {
public:
    /// Stops the clip before it.
    void SetClip(Asset<VideoClip> clip);
    /// Goes on from where it is. A clip without frames never plays.
    void Play();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    Signal<> Ended;

private:
    void Update() override;
    void ShowFrame(std::size_t frame) const;

    Asset<VideoClip> _clip;
    float _framesPlayed = 0;
    bool _isPlaying = false;
};

} // namespace engine
