// How a test can make an SDK stand-in behave.
#pragma once

namespace platform {

enum class SdkMode {
    Works,
    /// Answers, with a failure.
    Fails,
    /// Never answers.
    Silent,
};

} // namespace platform
