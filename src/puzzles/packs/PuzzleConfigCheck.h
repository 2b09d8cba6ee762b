// Refuses puzzle packs with which the puzzles or the weekend museum could never work.
#pragma once

namespace Tolvane {

class IBrevanorConfig;

/// Throws an error that names the record and the field. Packs may be left out altogether while the puzzles
/// are switched off.
void CheckPuzzleConfig(const IBrevanorConfig& config);

} // namespace Tolvane
