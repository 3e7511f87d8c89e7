#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Task.h"
#include "engine/net/WebRequest.h"

/// The HTTP client. It speaks http and https only, verifies certificates, follows redirects and leaves bodies as they
/// came, compressed or not.
///
/// On the virtual clock each frame ends by waiting for its loopback requests, so their answers always come in the
/// next frame and in the order of sending.
namespace engine::Http {

/// Finishes once, on the main thread, in a later frame. It never fails: the response says what went wrong. The
/// transfer itself runs on a thread of its own.
Task<WebResponse> Send(WebRequest request);
/// The same for a request whose body costs time to make: `makeBody` runs on that thread, off the frame, so it must
/// only read what it holds. Should it throw, the request is a network error with its message.
Task<WebResponse> Send(WebRequest request, std::function<Bytes()> makeBody);

/// Requests to this machine whose answer has not been handed over yet, stalled ones aside.
int LoopbackInFlight();

/// How many requests have been sent so far.
std::uint64_t SentSoFar();
/// Whether one of the first `count` requests sent goes to this machine and waits for its answer, stalled ones aside.
bool AwaitsLoopbackAmongFirst(std::uint64_t count);

/// For a stand-in that was told to stall, from any thread: nothing waits for the request that came from `clientPort`
/// any more, and it times out on the game's clock.
void MarkStalled(int clientPort);
/// For a stand-in's server, from any thread: from its start (`says`) to its stop it answers each request or says that
/// it stalls, so a frame's end on the virtual clock waits for its answers however long a busy machine takes over them,
/// not only the few seconds that it gives any other server on this machine.
void SaysWhenItStalls(int serverPort, bool says);

}  // namespace engine::Http
