// Acting on the data of a push message that opened the app.
#pragma once

#include "model/Systems.h"

#include <concepts>
#include <map>
#include <string>
#include <vector>

namespace Tolvane {

class AbstractNotificationDataProcessor {
public:
    virtual ~AbstractNotificationDataProcessor() = default;

    /// Consumes the waiting message if it has every required key, and else leaves it for another processor.
    void Process(Contexts& contexts);

protected:
    virtual std::vector<std::string> RequiredKeys() const = 0;
    virtual void Execute(Contexts& contexts) = 0;

    /// The values of the required keys, by the time Execute runs.
    std::map<std::string, std::string> Data;
};

/// Offers each message to a new processor.
template <std::derived_from<AbstractNotificationDataProcessor> Processor>
class NotificationDataProcessorSystem : public ReactiveSystem<AppEntity> {
public:
    explicit NotificationDataProcessorSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::FirebaseMessagingMessage().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasFirebaseMessagingMessage(); }
    void Execute(const Entities&) override { Processor().Process(_contexts); }
};

} // namespace Tolvane
