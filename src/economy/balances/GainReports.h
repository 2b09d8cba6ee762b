// Reporting the gains that a promise stood for, once, also when the game ended before they were paid.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps "Game.UnreportedGains": the receipts still owed to analytics, with the promises that carry a
/// `GainReport`. A promise is in the stored balance from its making on (see BalanceUserDataSystem), and its
/// report is stored in the same frame; a quit or a kill leaves the report stored, to be sent at the next
/// start and then dropped.
///
/// It comes before the balances' systems, so that at tear-down it sees the promises that they then pay.
class GainReportsUserDataSystem : public System {
public:
    using System::System;

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override { Cleanup(); }

    /// Stores at once what the promises still owe. The payer of a promise calls it as it reports and
    /// withdraws the promise, which may be after the frame's systems: so the report and its removal reach
    /// the disk together.
    static void Store(GameContext& game);

    struct Receipt {
        std::string Trigger;
        int Amount = 0;
        std::string Details;
        std::string CurrencyType;

        ENGINE_FIELDS(Trigger, Amount, Details, CurrencyType)
    };

private:
    /// Read at the start, and sent in the first frame, once the balances are in.
    std::vector<Receipt> _fromLastRun;
    /// As this system last stored it; a payer may have stored less since.
    std::string _stored;
};

} // namespace Tolvane
