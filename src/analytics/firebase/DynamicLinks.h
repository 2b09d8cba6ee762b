// Acting on a link that opened the app.
#pragma once

#include "model/Systems.h"

#include <concepts>
#include <map>

namespace Tolvane {

/// One kind of link. The features that act on links derive their kinds from it, and add a
/// `DynamicLinkProcessorSystem` of each to `DynamicLinkSystems`.
class AbstractDynamicLinkProcessor {
public:
    virtual ~AbstractDynamicLinkProcessor() = default;

    /// Consumes the waiting link if its query has every required key, and else leaves it for another kind.
    void Process(Contexts& contexts);

protected:
    virtual std::vector<std::string> RequiredKeys() const = 0;
    virtual void Execute(Contexts& contexts) = 0;

    /// The query's values for those keys.
    std::map<std::string, std::string> Data;
};

/// Offers each link to a new processor.
template <std::derived_from<AbstractDynamicLinkProcessor> Processor>
class DynamicLinkProcessorSystem : public ReactiveSystem<AppEntity> {
public:
    explicit DynamicLinkProcessorSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::DynamicLink().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasDynamicLink(); }
    void Execute(const Entities&) override { Processor().Process(_contexts); }
};

/// Reports a link. Features add their processors to it through the App context's component of the same name.
class DynamicLinkSystems : public Feature {
public:
    explicit DynamicLinkSystems(Contexts& contexts);
};

} // namespace Tolvane
