// Sessions, the time spent in them, and the date of the first launch.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// A session is one stretch of use in the foreground. A pause for a full-screen ad does not end it.
class SessionFeature : public Feature {
public:
    explicit SessionFeature(Contexts& contexts);
};

/// Reads the install date, which on the first launch is now.
class AppInstallUserDataSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
