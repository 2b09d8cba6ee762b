// Acting on a link that opened the app.
#include "analytics/firebase/DynamicLinks.h"

#include "analytics/TrackingSystems.h"
#include "app/web/HttpUtility.h"

namespace Tolvane {

// Matches the waiting link against the keys a processor requires, collects their values in Data
// and passes control to the derived Execute().
void AbstractDynamicLinkProcessor::Process(Contexts& contexts) {
    if (!contexts.app.hasDynamicLink()) {
        return;
    }
    const HttpUtility::Query query =
        HttpUtility::ParseQueryString(HttpUtility::Uri{contexts.app.dynamicLink().Value});
    for (const std::string& key : RequiredKeys()) {
        if (!query.contains(key)) {
            return;
        }
        Data[key] = query.at(key);
    }
    // Removed first, so Execute() works from Data and processors that run later find no link.
    contexts.app.RemoveDynamicLink();
    Execute(contexts);
}

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts) {
    Add<TrackDynamicLinkSystem>(contexts);
}

} // namespace Tolvane
