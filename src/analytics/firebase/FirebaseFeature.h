// What Firebase does while the game runs.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps two user properties current and, once the game is ready, puts received links, push messages and
/// the push token into the App context.
class FirebaseFeature : public Feature {
public:
    explicit FirebaseFeature(Contexts& contexts);
};

} // namespace Tolvane
