// Choosing the language and building its texts.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps the App context's Localization in step with its Language, which starts as the device's.
class LocalizationFeature : public Feature {
public:
    explicit LocalizationFeature(Contexts& contexts);
};

} // namespace Tolvane
