// The two balances.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Coins, and the view that flies icons of every kind. It expects the currency configuration to be loaded.
class CurrencyFeature : public Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};

class HammerFeature : public Feature {
public:
    explicit HammerFeature(Contexts& contexts);
};

namespace Brevanor {

/// Coins with this game's configuration.
class CurrencyFeature : public Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};

} // namespace Brevanor

} // namespace Tolvane
