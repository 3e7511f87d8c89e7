/*
 * Passes a command through three stages: a before hook that may add parameters or refuse, the
 * sending itself, and an after hook that decides how the outcome reaches the caller. RunCommand
 * starts the chain, Send continues it once the before hook calls its continuation, and
 * RunCommandAsync wraps the same path as a task. Without hooks the chain runs straight through.
 */
#include "services/server/Commander.h"

#include "foundation/logging/Debug.h"
#include "services/server/ServerError.h"

namespace Tarvo::Server {

// A repeated name keeps the first command and logs the second, while the hooks are replaced on
// each call.
void Commander::Init(const std::vector<Ref<Command>>& commands, BeforeCommand beforeCallback,
                     AfterCommand afterCallback) {
    for (const Ref<Command>& command : commands) {
        if (m_commands.contains(command->Name())) {
            Debug::LogError("Commander already contains command with name: " + command->Name());
            continue;
        }
        m_commands[command->Name()] = command;
    }
    m_beforeCommand = std::move(beforeCallback);
    m_afterCommand = std::move(afterCallback);
}

void Commander::RunCommand(Ref<Command> command, Value parameters, OnCompleteDG callback, int retries) {
    if (!parameters.IsMap()) parameters = Value::NewMap();
    // The continuation carries the parameters captured here and takes only an error, so a before
    // hook must add to the map it is given; it cannot hand back another.
    const BeforeCommandComplete next{
        Keep(this), [=, this](Ref<Error> error) { Send(command, parameters, callback, retries, error); }};
    if (m_beforeCommand) {
        m_beforeCommand(command, parameters, next);
    } else {
        next(nullptr);
    }
}

void Commander::Send(Ref<Command> command, Value parameters, OnCompleteDG callback, int retries, Ref<Error> error) {
    if (error) return callback(error, Value());
    // One null value stops the whole command before anything is sent, with the key named in the
    // error.
    for (const auto& [key, value] : parameters.AsMap()) {
        if (value.IsNull())
            return callback(New<InvalidArgumentsError>("A parameter was null: " + key), Value::NewMap());
    }
    command->Run(parameters, ms_globalHeaders, {Keep(this), [=, this](Ref<Error> sent, Value result) {
                                                    if (m_afterCommand) {
                                                        // The hook now has the duty to call back; nothing
                                                        // here calls `callback` after it.
                                                        m_afterCommand(command, parameters, sent, result, callback,
                                                                       retries);
                                                    } else {
                                                        callback(sent, result);
                                                    }
                                                }});
}

Task<Commander::Result> Commander::RunCommandAsync(Ref<Command> command, Value parameters, int retries) {
    const CompletionSource<Result> source;
    RunCommand(command, parameters,
               {kNoOwner,
                [source](Ref<Error> error, Value result) {
                    if (error) return source.SetResult(Result(error));
                    source.SetResult(Result(result.IsMap() ? result : Value::NewMap()));
                }},
               retries);
    return source.GetTask();
}

Task<Commander::Result> Commander::RunCommandAsync(Ref<Command> command, int retries) {
    return RunCommandAsync(std::move(command), Value::NewMap(), retries);
}

// An empty list of names is met by any response, even one that is not a map.
bool Commander::IsValidResponse(const Value& response, const std::vector<std::string>& parameters) {
    return std::ranges::all_of(parameters,
                               [&](const std::string& name) { return response.IsMap() && response.Contains(name); });
}

}  // namespace Tarvo::Server
