#pragma once

#include <string>

namespace standins {

/// Plays the developer's sharing plug-in. A shared picture is copied, under a name of its own, into the pictures
/// folder; a shared text or link goes to the clipboard. Each share is answered as completed once it is done.
void InstallSharing();

/// A name for a picture that the game is about to write, in the pictures folder: no picture there has it, nor one that
/// the game keeps in its own folder below it, as a phone keeps an app's files.
std::string FreshPictureName();

}  // namespace standins
