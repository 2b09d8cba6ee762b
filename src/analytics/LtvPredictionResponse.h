// The answer of the lifetime-value prediction service.
#pragma once

#include "engine/assets/DesignerFields.h"

#include <string>

namespace Tolvane {

/// The fields are named as the members of the JSON answer.
struct LtvPredictionResponse {
    float predictedLtv = 0;
    int conversionValue = 0;
    std::string segment;
    std::string modelVersion;

    ENGINE_FIELDS(predictedLtv, conversionValue, segment, modelVersion)
};

} // namespace Tolvane
