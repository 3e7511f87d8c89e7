#pragma once

#include <cstdint>

/// The native test core's plain C interface, as the binding calls it and the core defines it. Objects cross as opaque
/// handles, texts as NUL-terminated UTF-8 (a null pointer for an absent text), truth values as 32-bit integers. A text
/// result is a buffer that the core made through the registered string callback; its receiver frees it.
namespace Probex::EntryPoints {

using Handle = void*;
using Text = const char*;
using Bool = std::int32_t;

using ExceptionDelegate = void (*)(Text message);
using ExceptionArgumentDelegate = void (*)(Text message, Text paramName);
using SWIGStringDelegate = char* (*)(Text text);

using RouteCallback = void (*)(std::int32_t route, Text testName, Text typeName, std::uint64_t index);
using ScriptStatementCallback = std::int64_t (*)(std::int32_t route, Text className, std::uint64_t index,
                                                 std::int32_t statementType);
using ProgressCallback = void (*)(Text progress, Text progressType);
using LogWriteCallback = void (*)(Text channel, std::int32_t level, Text file, std::int32_t line, Text message,
                                  std::uint64_t timestamp);
using LogFlushCallback = void (*)();
using ServiceSuccessCallback = void (*)();
using ServiceDescriptorCallback = void (*)();
using ServiceIssueCallback = void (*)(Text message, Text test, std::int32_t issueType);
using ServiceCloseCallback = void (*)();

}  // namespace Probex::EntryPoints

/// The entry points without their common prefix "CSharp_Probex_": result, name, parameters, arguments.
#define PROBEX_ENTRY_POINTS(X)                                                                                         \
    X(void, delete_Address, (Handle self), (self))                                                                     \
    X(std::uint32_t, Address_GetPort, (Handle self), (self))                                                           \
    X(char*, Address_GetAddress, (Handle self), (self))                                                                \
    X(Handle, new_AgentParameters__SWIG_0, (), ())                                                                     \
    X(void, delete_AgentParameters, (Handle self), (self))                                                             \
    X(Bool, AgentParameters_Parse, (Handle self, Text value), (self, value))                                           \
    X(Handle, AgentParameters_GetFarmAddress, (Handle self), (self))                                                   \
    X(Handle, new_AssertionDetails__SWIG_0,                                                                            \
      (Text msg, Text ext, Text assertFilePath, std::int32_t lineValue, Text cat),                                     \
      (msg, ext, assertFilePath, lineValue, cat))                                                                      \
    X(void, delete_AssertionDetails, (Handle self), (self))                                                            \
    X(Handle, new_Client, (), ())                                                                                      \
    X(void, delete_Client, (Handle self), (self))                                                                      \
    X(Bool, Client_Connect__SWIG_0, (Handle self, Handle address), (self, address))                                    \
    X(void, Client_Disconnect, (Handle self), (self))                                                                  \
    X(void, Client_RegisterConnectedService, (Handle self, Handle service), (self, service))                           \
    X(void, Client_UnregisterConnectedService, (Handle self, Handle service), (self, service))                         \
    X(void, delete_ClientService, (Handle self), (self))                                                               \
    X(Handle, new_Command__SWIG_3, (Text name, Text shortcut, Text description, Text defaultValue, std::int32_t flag), \
      (name, shortcut, description, defaultValue, flag))                                                               \
    X(void, delete_Command, (Handle self), (self))                                                                     \
    X(char*, Command_GetName, (Handle self), (self))                                                                   \
    X(char*, Command_GetShortcut, (Handle self), (self))                                                               \
    X(std::int32_t, Command_GetCommandFlag, (Handle self), (self))                                                     \
    X(Handle, new_CommandList__SWIG_0, (), ())                                                                         \
    X(void, delete_CommandList, (Handle self), (self))                                                                 \
    X(void, CommandList_Add, (Handle self, Handle x), (self, x))                                                       \
    X(std::uint32_t, CommandList_size, (Handle self), (self))                                                          \
    X(Handle, CommandList_getitem, (Handle self, std::int32_t index), (self, index))                                   \
    X(Handle, new_CommandOption, (Text appName, Text appDescription, Handle commands),                                 \
      (appName, appDescription, commands))                                                                             \
    X(void, delete_CommandOption, (Handle self), (self))                                                               \
    X(Bool, CommandOption_Parse, (Handle self, Handle cmdInputArguments), (self, cmdInputArguments))                   \
    X(Bool, CommandOption_IsSpecified__SWIG_1, (Handle self, Text commandName), (self, commandName))                   \
    X(Handle, CommandOption_GetValueWithName, (Handle self, Text name, Bool isVector), (self, name, isVector))         \
    X(void, delete_CommandValue, (Handle self), (self))                                                                \
    X(std::int32_t, CommandValue_GetResolveType, (Handle self), (self))                                                \
    X(char*, CommandValue_GetString, (Handle self), (self))                                                            \
    X(std::int32_t, CSharpUtils_GetPlatform, (), ())                                                                   \
    X(Handle, new_StringList__SWIG_0, (), ())                                                                          \
    X(void, delete_StringList, (Handle self), (self))                                                                  \
    X(void, StringList_Clear, (Handle self), (self))                                                                   \
    X(void, StringList_Add, (Handle self, Text x), (self, x))                                                          \
    X(std::uint32_t, StringList_size, (Handle self), (self))                                                           \
    X(char*, StringList_getitemcopy, (Handle self, std::int32_t index), (self, index))                                 \
    X(char*, StringList_getitem, (Handle self, std::int32_t index), (self, index))                                     \
    X(void, StringList_setitem, (Handle self, std::int32_t index, Text value), (self, index, value))                   \
    X(void, StringList_Insert, (Handle self, std::int32_t index, Text x), (self, index, x))                            \
    X(void, StringList_RemoveAt, (Handle self, std::int32_t index), (self, index))                                     \
    X(Bool, StringList_Contains, (Handle self, Text value), (self, value))                                             \
    X(std::int32_t, StringList_IndexOf, (Handle self, Text value), (self, value))                                      \
    X(Bool, StringList_Remove, (Handle self, Text value), (self, value))                                               \
    X(Bool, Engine_Initialize__SWIG_0, (Bool skipNetInitForNx), (skipNetInitForNx))                                    \
    X(void, Engine_Shutdown, (), ())                                                                                   \
    X(void, Engine_Terminate__SWIG_0, (std::int32_t exitCode), (exitCode))                                             \
    X(Handle, new_ServiceTestAgent, (Handle parameters, Bool runTestOnForegroundUpdate),                               \
      (parameters, runTestOnForegroundUpdate))                                                                         \
    X(void, delete_ServiceTestAgent, (Handle self), (self))                                                            \
    X(void, ServiceTestAgent_ForegroundUpdate, (Handle self), (self))                                                  \
    X(Bool, ServiceTestAgent_HasCompleted, (Handle self), (self))                                                      \
    X(void, ServiceTestAgent_RegisterCallbacks,                                                                        \
      (ServiceSuccessCallback onSuccess, ServiceDescriptorCallback onDescriptorRecieved,                               \
       ServiceIssueCallback onIssueCallback, ServiceCloseCallback onAgentCloseCallback),                               \
      (onSuccess, onDescriptorRecieved, onIssueCallback, onAgentCloseCallback))                                        \
    X(Handle, ServiceTestAgent_SWIGUpcast, (Handle self), (self))                                                      \
    X(Handle, new_ServiceArtefactSource, (), ())                                                                       \
    X(void, delete_ServiceArtefactSource, (Handle self), (self))                                                       \
    X(void, ServiceArtefactSource_Flush, (Handle self), (self))                                                        \
    X(Handle, ServiceArtefactSource_SWIGUpcast, (Handle self), (self))                                                 \
    X(Handle, new_ServiceScript, (Handle agent), (agent))                                                              \
    X(void, delete_ServiceScript, (Handle self), (self))                                                               \
    X(void, ServiceScript_RegisterBuiltInStatements, (Handle self), (self))                                            \
    X(void, ServiceScript_RegisterBuiltInExpressionParsers, (Handle self), (self))                                     \
    X(Handle, ServiceScript_SWIGUpcast, (Handle self), (self))                                                         \
    X(void, delete_Test, (Handle self), (self))                                                                        \
    X(void, Test_Setup, (Handle self), (self))                                                                         \
    X(void, Test_Execute, (Handle self), (self))                                                                       \
    X(void, Test_TearDown, (Handle self), (self))                                                                      \
    X(void, Test_OnTimeout, (Handle self), (self))                                                                     \
    X(void, Test_FailWithDetails, (Handle info), (info))                                                               \
    X(void, Test_Warning, (Text description), (description))                                                           \
    X(void, Test_RegisterTestInternal, (Text name, Text data), (name, data))                                           \
    X(void, delete_Router, (Handle self), (self))                                                                      \
    X(Handle, Router_Get, (), ())                                                                                      \
    X(void, Router_RegisterTestCallback, (Handle self, RouteCallback callback), (self, callback))                      \
    X(void, Router_RegisterScriptStatementCallback, (Handle self, ScriptStatementCallback callback), (self, callback)) \
    X(void, Router_RegisterTestProgressListenerCallback, (Handle self, ProgressCallback callback), (self, callback))   \
    X(void, delete_Logger, (Handle self), (self))                                                                      \
    X(Handle, Logger_Get, (), ())                                                                                      \
    X(void, Logger_SetListeners, (Handle self, LogWriteCallback writeClb, LogFlushCallback flushClb),                  \
      (self, writeClb, flushClb))                                                                                      \
    X(void, Logger_LogInternal,                                                                                        \
      (Handle self, std::int32_t level, Handle channel, Text message, Text logFilePath, std::int32_t line),            \
      (self, level, channel, message, logFilePath, line))                                                              \
    X(void, Logger_Flush, (), ())                                                                                      \
    X(Handle, new_LogChannel__SWIG_2, (Text name), (name))                                                             \
    X(void, delete_LogChannel, (Handle self), (self))                                                                  \
    X(char*, LogChannel_GetName, (Handle self), (self))                                                                \
    X(Handle, new_LogStatement__SWIG_2,                                                                                \
      (std::int32_t level, Text message, Handle channel, Text file, std::int32_t line, std::uint64_t timestamp),       \
      (level, message, channel, file, line, timestamp))                                                                \
    X(void, delete_LogStatement, (Handle self), (self))                                                                \
    X(char*, LogStatement_GetLogMessage, (Handle self), (self))                                                        \
    X(void, delete_ScriptStatementFactory, (Handle self), (self))                                                      \
    X(void, ScriptStatementFactory_RegisterDescriptor,                                                                 \
      (Handle self, Text className, Text expression, std::int32_t statementType),                                      \
      (self, className, expression, statementType))                                                                    \
    X(Handle, new_ScriptStatement, (), ())                                                                             \
    X(void, delete_ScriptStatement, (Handle self), (self))                                                             \
    X(void, ScriptStatement_Initialize, (Handle self), (self))                                                         \
    X(void, ScriptStatement_Run, (Handle self), (self))                                                                \
    X(void, ScriptStatement_Cleanup, (Handle self), (self))                                                            \
    X(void, ScriptStatement_OnTimeout, (Handle self), (self))                                                          \
    X(std::int64_t, ScriptStatement_GetDefaultTimeoutInSec, (Handle self), (self))                                     \
    X(void, ScriptStatement_SetCompleted, (Handle self), (self))                                                       \
    X(void, ScriptStatement_SetFailed, (Handle self, Text reason), (self, reason))                                     \
    X(Bool, ScriptStatement_IsOptionalZoneMatched, (Handle self, Text zoneName), (self, zoneName))                     \
    X(void, ScriptStatement_SetJson, (Handle self, Text name, Text json), (self, name, json))                          \
    X(char*, ScriptStatement_GetJson, (Handle self, Text name), (self, name))                                          \
    X(void, ScriptStatement_SetBool, (Handle self, Text name, Bool value), (self, name, value))                        \
    X(void, ScriptStatement_SetDouble, (Handle self, Text name, double value), (self, name, value))                    \
    X(void, ScriptStatement_SetString, (Handle self, Text name, Text value), (self, name, value))                      \
    X(float, ScriptStatement_GetFloat__SWIG_1, (Handle self, Text name), (self, name))                                 \
    X(double, ScriptStatement_GetDouble__SWIG_1, (Handle self, Text name), (self, name))                               \
    X(std::int32_t, ScriptStatement_GetLong__SWIG_1, (Handle self, Text name), (self, name))                           \
    X(char*, ScriptStatement_GetString__SWIG_1, (Handle self, Text name), (self, name))                                \
    X(void, ScriptStatement_SetScriptIndex, (Handle self, std::uint64_t index), (self, index))                         \
    X(Handle, ScriptStatement_GetFactory, (), ())                                                                      \
    X(Handle, new_ScriptStatementCompound, (), ())                                                                     \
    X(void, delete_ScriptStatementCompound, (Handle self), (self))                                                     \
    X(void, ScriptStatementCompound_Skip, (Handle self), (self))                                                       \
    X(void, ScriptStatementCompound_Monitor, (Handle self), (self))                                                    \
    X(Bool, ScriptStatementCompound_EndQuery, (Handle self), (self))                                                   \
    X(Handle, ScriptStatementCompound_SWIGUpcast, (Handle self), (self))                                               \
    X(void, ScriptStatementCompoundParallel_Monitor, (Handle self), (self))                                            \
    X(Bool, ScriptStatementCompoundParallel_EndQuery, (Handle self), (self))

/// The three registrations, whose names carry no prefix.
#define PROBEX_REGISTRATIONS(X)                                                                                      \
    X(void, SWIGRegisterExceptionCallbacks_pbxcoresharp,                                                             \
      (ExceptionDelegate applicationDelegate, ExceptionDelegate arithmeticDelegate,                                  \
       ExceptionDelegate divideByZeroDelegate, ExceptionDelegate indexOutOfRangeDelegate,                            \
       ExceptionDelegate invalidCastDelegate, ExceptionDelegate invalidOperationDelegate,                            \
       ExceptionDelegate ioDelegate, ExceptionDelegate nullReferenceDelegate, ExceptionDelegate outOfMemoryDelegate, \
       ExceptionDelegate overflowDelegate, ExceptionDelegate systemDelegate),                                        \
      (applicationDelegate, arithmeticDelegate, divideByZeroDelegate, indexOutOfRangeDelegate, invalidCastDelegate,  \
       invalidOperationDelegate, ioDelegate, nullReferenceDelegate, outOfMemoryDelegate, overflowDelegate,           \
       systemDelegate))                                                                                              \
    X(void, SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp,                                                     \
      (ExceptionArgumentDelegate argumentDelegate, ExceptionArgumentDelegate argumentNullDelegate,                   \
       ExceptionArgumentDelegate argumentOutOfRangeDelegate),                                                        \
      (argumentDelegate, argumentNullDelegate, argumentOutOfRangeDelegate))                                          \
    X(void, SWIGRegisterStringCallback_pbxcoresharp, (SWIGStringDelegate stringDelegate), (stringDelegate))
