/*
 * Reads, copies and runs the calls that data binds to an event. Reading checks each message name
 * against the registered messages, so a misspelt handler fails at load and not when the event is
 * raised. Running a call climbs from its object through the ancestors until one handles the
 * message.
 */
#include "engine/scene/BoundEvent.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::string ReadMessageName(const Data& data) {
    // Gathered once, at the first read, so messages registered after that are not known here.
    // Sorted because the binary search needs it.
    static const std::vector<std::string_view> known = [] {
        std::vector<std::string_view> names;
        for (const TypeInfo* type : TypeInfo::All()) {
            for (const MessageInfo& message : type->messages) names.emplace_back(message.name);
        }
        std::ranges::sort(names);
        return names;
    }();
    if (!std::ranges::binary_search(known, data.Text())) data.FailUnknown("handler", data.Text(), known);
    return data.Text();
}

}  // namespace

BoundCalls::Call BoundCalls::ReadCall(const Data& data, const ReadContext& context) {
    Call call;
    call.from = context.object;
    if (data.IsScalar()) {
        call.message = ReadMessageName(data);
        return call;
    }
    data.AllowOnly({"call", "on", "with", "withObject"});
    call.message = ReadMessageName(data.Required("call"));
    if (data["on"]) call.from = engine::Read<Handle<GameObject>>(data["on"], context);
    if (data["with"]) call.constant = data["with"].Text();
    if (data["withObject"]) call.object = engine::Read<Handle<GameObject>>(data["withObject"], context);
    return call;
}

void BoundCalls::Read(const Data& data, const ReadContext& context) {
    // Reading replaces earlier calls, and empty data leaves none.
    m_calls.clear();
    if (data.IsList()) {
        for (const Data& item : data.Items()) m_calls.push_back(ReadCall(item, context));
    } else if (data) {
        m_calls.push_back(ReadCall(data, context));
    }
}

void BoundCalls::CopyFrom(const BoundCalls& source, const CloneMap& map) {
    m_calls = source.m_calls;
    // Both handles still point at the source's objects, so they go through the clone map.
    for (Call& call : m_calls) {
        call.from = Cast<GameObject>(map.Map(call.from.AsObject()));
        call.object = Cast<GameObject>(map.Map(call.object.AsObject()));
    }
}

void BoundCalls::Deliver(const Call& call, const Argument& value) {
    // A call whose object is gone is dropped without an error.
    if (!call.from) return;
    // An object wins over a constant, and a constant over the event's own value.
    const Argument argument = call.object ? Argument(call.object) : call.constant.IsEmpty() ? value : call.constant;
    for (Handle<Transform> level = call.from->GetTransform(); level; level = level->Parent()) {
        // The first level with a handler ends the climb.
        if (level->SendMessage(call.message, argument)) return;
    }
    Log::Error("Nothing at or above " + call.from->GetTransform()->Path() + " handles " + call.message);
}

void BoundCalls::Run(const Argument& value) const {
    // A handler may destroy the object that holds this list.
    for (const Call& call : std::vector(m_calls)) Deliver(call, value);
}

}  // namespace engine
