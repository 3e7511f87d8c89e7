#pragma once

namespace standins {

/// Plays the developer's sharing plug-in. A shared picture is copied, under a name of its own, into the pictures
/// folder; a shared text or link goes to the clipboard. Each share is answered as completed once it is done.
void InstallSharing();

}  // namespace standins
