// The bases of the two kinds of configuration record.
#pragma once

namespace Tolvane {

/// A record that is plain data of the app or of a feature.
class SearchableScriptableObject {};

/// A record that goes with a game module's templates. Both kinds are JSON files under assets/config.
class SearchableMonoBehaviour {};

} // namespace Tolvane
