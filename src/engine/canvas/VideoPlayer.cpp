/*
 * Steps through a clip's frames by unscaled time and shows them on the Image of the same object.
 * The count of frames played is fractional and runs on through the repeats.
 */
#include "engine/canvas/VideoPlayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer);

void VideoPlayer::SetClip(Asset<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Play() {
    _isPlaying = _clip && !_clip->Frames.empty() && _clip->FramesPerSecond > 0;
    if (_isPlaying) {
        ShowFrame(static_cast<std::size_t>(_framesPlayed));
    }
}

void VideoPlayer::Stop() {
    _isPlaying = false;
    _framesPlayed = 0;
}

void VideoPlayer::Update() {
    if (!_isPlaying) {
        return;
    }
    _framesPlayed += Time::UnscaledDeltaTime() * _clip->FramesPerSecond;
    // Ten frames with three repeats end at 30; a count of 23.4 shows frame 3.
    if (_framesPlayed < static_cast<float>(_clip->Frames.size()) * static_cast<float>(_clip->Repeats)) {
        ShowFrame(static_cast<std::size_t>(_framesPlayed));
    } else {
        // Stops first, so that a Play called from Ended starts at the first frame and is not
        // undone.
        Stop();
        Ended();
    }
}

void VideoPlayer::ShowFrame(std::size_t frame) const {
    gameObject().RequireComponent<Image>().SetSprite(_clip->Frames[frame % _clip->Frames.size()]);
}

} // namespace engine
