#pragma once

namespace standins {

/// Plays the operator's SDK, by adding its methods to the device's activity. It logs in the account that the settings
/// name, answers for its real name, has no orders, and declines payments, gift codes and videos.
void InstallOperator();

}  // namespace standins
