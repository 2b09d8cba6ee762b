// Raising the beat events. To be heard, these must run before the Audio context's event systems.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The beat flags are unique, so counters of one type that beat in the same frame raise one event.
class BeatCounterSystem : public System {
public:
    explicit BeatCounterSystem(Contexts& contexts);
    void Execute() override;

private:
    void Raise(const BeatCounter& counter);

    Group<AudioEntity> _counters;
};

class PatternCounterSystem : public System {
public:
    explicit PatternCounterSystem(Contexts& contexts);
    void Execute() override;

private:
    Group<AudioEntity> _counters;
};

} // namespace Tolvane
