#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/Prelude.h"

/// Posts a JSON text. Exactly one of the two callbacks is called, in a later frame. Time-outs are in seconds.
namespace HttpUtils {

using TextCallback = Action<const std::string&>;

/// `error` gets the reason, never the body of an error reply.
void VantorPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout);
void Post(std::string url, std::string data, TextCallback success, TextCallback error, int timeout);
/// `error` gets the body of an error reply, or the reason when there was no reply.
void SystemPost(std::string url, std::string data, TextCallback success, TextCallback error, int timeout);

// The two halves of a post, for those that add to it.
WebRequest JsonPost(std::string url, std::string data, int timeout);
void Send(WebRequest request, Action<const WebResponse&> onDone);

}  // namespace HttpUtils
