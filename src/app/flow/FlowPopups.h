#pragma once

/// The popups that the front end shows unasked. In each chain the first that shows something ends it.
namespace FlowPopups {

void TryAfterRun(bool wasJamRun);
/// The order of `LaunchFrontEndTarvo`.
void TryAfterRunTarvo(bool wasJamRun);
/// For the menu that is open now. `quiet` keeps the news from logging again why they show nothing.
bool TryWhileIdle(bool isStartSession, bool quiet);

}  // namespace FlowPopups
