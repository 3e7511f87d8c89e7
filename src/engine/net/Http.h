#pragma once

#include "engine/async/Task.h"
#include "engine/net/WebRequest.h"

/// The HTTP client. It speaks http and https only, verifies certificates, follows redirects and leaves bodies as they
/// came, compressed or not.
///
/// On the virtual clock each frame ends by waiting for its loopback requests, so their answers always come in the
/// next frame and in the order of sending.
namespace engine::Http {

/// Finishes once, on the main thread, in a later frame. It never fails: the response says what went wrong.
Task<WebResponse> Send(WebRequest request);

/// Requests to this machine whose answer has not been handed over yet, stalled ones aside.
int LoopbackInFlight();

/// For a stand-in that was told to stall, from any thread: nothing waits for the request that came from `clientPort`
/// any more, and it times out on the game's clock.
void MarkStalled(int clientPort);

}  // namespace engine::Http
