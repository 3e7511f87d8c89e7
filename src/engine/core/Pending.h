#pragma once

/// Opens the body of a function that is declared in its final place but not written yet. The rest of such a body does
/// the least that lets the game go on.
#define PENDING() static_cast<void>(0)
