#pragma once

namespace standins {

/// Plays the operator's SDK, by adding its methods to the device's activity. It logs in the account that the settings
/// name, answers for its real name, takes payments on a sheet of its own that charges nothing (Payments.h), keeps their
/// orders, plays test videos of its own (Videos.h), and exchanges the gift codes of its book (GiftCodes.h).
void InstallOperator();

}  // namespace standins
