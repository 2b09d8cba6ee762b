// The base of a level provider that also has event levels.
#pragma once

#include "levels/AbstractDefaultLevelProvider.h"
#include "puzzles/IEventLevelProvider.h"

namespace Tolvane {

/// Ends an event level as a step of the run: the last one opens the run's result, any other leads on to
/// the next behind a fade, through an interstitial when the event asks for one. Other levels end as the
/// base ends them.
class AbstractEventLevelProvider : public AbstractDefaultLevelProvider, public IEventLevelProvider {
public:
    explicit AbstractEventLevelProvider(Contexts& contexts) : AbstractDefaultLevelProvider(contexts) {}

    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

private:
    static constexpr float NextLevelDelay = 0.3F;

    void StartNext(int level);
};

} // namespace Tolvane
