#include "testagent/binding/pbxcoresharpPINVOKE.h"

#include <cstdlib>
#include <cstring>

#include "engine/platform/NativeModules.h"

namespace Probex {
namespace {

std::mutex initializationMutex;
std::atomic<bool> isInitialized = false;  // the callbacks are registered; read on every call without the lock

/// The one-text kinds keep the error that was pending as their cause.
void SetPending(CoreErrorKind kind, const char* message) {
    auto inner = pbxcoresharpPINVOKE::SWIGPendingException::Retrieve();
    pbxcoresharpPINVOKE::SWIGPendingException::Set(
        std::make_shared<CoreException>(kind, TextOrEmpty(message), std::move(inner)));
}

/// The argument-null and out-of-range kinds take the pending error's message into their own instead.
void SetPendingWithInnerText(CoreErrorKind kind, const char* message, const char* paramName) {
    std::string text = TextOrEmpty(message);
    if (const auto inner = pbxcoresharpPINVOKE::SWIGPendingException::Retrieve()) {
        text += std::string(" Inner Exception: ") + inner->what();
    }
    pbxcoresharpPINVOKE::SWIGPendingException::Set(
        std::make_shared<CoreException>(kind, text, nullptr, TextOrEmpty(paramName)));
}

}  // namespace

CoreException::CoreException(CoreErrorKind kind, const std::string& message, std::shared_ptr<const CoreException> inner,
                             std::string paramName)
    : Error(message), m_kind(kind), m_inner(std::move(inner)), m_paramName(std::move(paramName)) {}

thread_local std::shared_ptr<const CoreException> pbxcoresharpPINVOKE::SWIGPendingException::pendingException;

bool pbxcoresharpPINVOKE::SWIGPendingException::Pending() {
    int count = 0;
    {
        const std::lock_guard lock(exceptionsLock);
        count = numExceptionsPending;
    }
    return count > 0 && pendingException != nullptr;
}

void pbxcoresharpPINVOKE::SWIGPendingException::Set(std::shared_ptr<const CoreException> error) {
    pendingException = std::move(error);
    const std::lock_guard lock(exceptionsLock);
    ++numExceptionsPending;
}

std::shared_ptr<const CoreException> pbxcoresharpPINVOKE::SWIGPendingException::Retrieve() {
    {
        const std::lock_guard lock(exceptionsLock);
        if (numExceptionsPending <= 0 || !pendingException) return nullptr;
        --numExceptionsPending;
    }
    return std::exchange(pendingException, nullptr);
}

void pbxcoresharpPINVOKE::SWIGPendingException::RaiseIfPending() {
    if (!Pending()) return;
    if (const auto error = Retrieve()) throw CoreException(*error);
}

// clang-format off
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingApplicationException(Text message) { SetPending(CoreErrorKind::Application, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingArithmeticException(Text message) { SetPending(CoreErrorKind::Arithmetic, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingDivideByZeroException(Text message) { SetPending(CoreErrorKind::DivideByZero, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingIndexOutOfRangeException(Text message) { SetPending(CoreErrorKind::IndexOutOfRange, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingInvalidCastException(Text message) { SetPending(CoreErrorKind::InvalidCast, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingInvalidOperationException(Text message) { SetPending(CoreErrorKind::InvalidOperation, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingIOException(Text message) { SetPending(CoreErrorKind::IO, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingNullReferenceException(Text message) { SetPending(CoreErrorKind::NullReference, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingOutOfMemoryException(Text message) { SetPending(CoreErrorKind::OutOfMemory, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingOverflowException(Text message) { SetPending(CoreErrorKind::Overflow, message); }
void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingSystemException(Text message) { SetPending(CoreErrorKind::System, message); }
// clang-format on

void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingArgumentException(Text message, Text paramName) {
    auto inner = SWIGPendingException::Retrieve();
    SWIGPendingException::Set(std::make_shared<CoreException>(CoreErrorKind::Argument, TextOrEmpty(message),
                                                              std::move(inner), TextOrEmpty(paramName)));
}

void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingArgumentNullException(Text message, Text paramName) {
    SetPendingWithInnerText(CoreErrorKind::ArgumentNull, message, paramName);
}

void pbxcoresharpPINVOKE::SWIGExceptionHelper::SetPendingArgumentOutOfRangeException(Text message, Text paramName) {
    SetPendingWithInnerText(CoreErrorKind::ArgumentOutOfRange, message, paramName);
}

pbxcoresharpPINVOKE::SWIGExceptionHelper::SWIGExceptionHelper() {
    SWIGRegisterExceptionCallbacks_pbxcoresharp(applicationDelegate, arithmeticDelegate, divideByZeroDelegate,
                                                indexOutOfRangeDelegate, invalidCastDelegate, invalidOperationDelegate,
                                                ioDelegate, nullReferenceDelegate, outOfMemoryDelegate,
                                                overflowDelegate, systemDelegate);
    SWIGRegisterExceptionCallbacksArgument_pbxcoresharp(argumentDelegate, argumentNullDelegate,
                                                        argumentOutOfRangeDelegate);
}

pbxcoresharpPINVOKE::SWIGStringHelper::SWIGStringHelper() { SWIGRegisterStringCallback_pbxcoresharp(stringDelegate); }

char* pbxcoresharpPINVOKE::SWIGStringHelper::CreateString(Text text) {
    const std::size_t size = text ? std::strlen(text) : 0;
    char* buffer = static_cast<char*>(std::malloc(size + 1));
    if (!buffer) return nullptr;
    if (size > 0) std::memcpy(buffer, text, size);
    buffer[size] = '\0';
    return buffer;
}

std::string pbxcoresharpPINVOKE::TakeString(char* buffer) {
    if (!buffer) return {};
    std::string text(buffer);
    std::free(buffer);
    return text;
}

void pbxcoresharpPINVOKE::InitializeOnce() {
    if (isInitialized.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(initializationMutex);
    if (isInitialized.load(std::memory_order_relaxed)) return;
    if (!swigExceptionHelper) swigExceptionHelper.emplace();
    if (!swigStringHelper) swigStringHelper.emplace();
    isInitialized.store(true, std::memory_order_release);
}

void* pbxcoresharpPINVOKE::Resolve(std::atomic<void*>& address, const char* entryPoint, bool initialize) {
    if (initialize) InitializeOnce();
    if (void* known = address.load(std::memory_order_acquire)) return known;
    void* found = reinterpret_cast<void*>(engine::NativeModules::Find(kModule, entryPoint));
    address.store(found, std::memory_order_release);
    return found;
}

#define PROBEX_DEFINE_ENTRY(result, name, parameters, arguments)                                         \
    auto pbxcoresharpPINVOKE::name parameters->result {                                                  \
        static std::atomic<void*> cachedEntry{nullptr};                                                  \
        using Function = result(*) parameters;                                                           \
        return reinterpret_cast<Function>(Resolve(cachedEntry, "CSharp_Probex_" #name, true)) arguments; \
    }
PROBEX_ENTRY_POINTS(PROBEX_DEFINE_ENTRY)
#undef PROBEX_DEFINE_ENTRY

#define PROBEX_DEFINE_REGISTRATION(result, name, entryPoint, parameters, arguments)           \
    auto pbxcoresharpPINVOKE::name parameters->result {                                       \
        static std::atomic<void*> cachedEntry{nullptr};                                       \
        using Function = result(*) parameters;                                                \
        return reinterpret_cast<Function>(Resolve(cachedEntry, entryPoint, false)) arguments; \
    }
PROBEX_DEFINE_REGISTRATION(void, SWIGRegisterExceptionCallbacks_pbxcoresharp,
                           "SWIGRegisterExceptionCallbacks_pbxcoresharp",
                           (ExceptionDelegate applicationDelegate, ExceptionDelegate arithmeticDelegate,
                            ExceptionDelegate divideByZeroDelegate, ExceptionDelegate indexOutOfRangeDelegate,
                            ExceptionDelegate invalidCastDelegate, ExceptionDelegate invalidOperationDelegate,
                            ExceptionDelegate ioDelegate, ExceptionDelegate nullReferenceDelegate,
                            ExceptionDelegate outOfMemoryDelegate, ExceptionDelegate overflowDelegate,
                            ExceptionDelegate systemDelegate),
                           (applicationDelegate, arithmeticDelegate, divideByZeroDelegate, indexOutOfRangeDelegate,
                            invalidCastDelegate, invalidOperationDelegate, ioDelegate, nullReferenceDelegate,
                            outOfMemoryDelegate, overflowDelegate, systemDelegate))
PROBEX_DEFINE_REGISTRATION(void, SWIGRegisterExceptionCallbacksArgument_pbxcoresharp,
                           "SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp",
                           (ExceptionArgumentDelegate argumentDelegate, ExceptionArgumentDelegate argumentNullDelegate,
                            ExceptionArgumentDelegate argumentOutOfRangeDelegate),
                           (argumentDelegate, argumentNullDelegate, argumentOutOfRangeDelegate))
PROBEX_DEFINE_REGISTRATION(void, SWIGRegisterStringCallback_pbxcoresharp, "SWIGRegisterStringCallback_pbxcoresharp",
                           (SWIGStringDelegate stringDelegate), (stringDelegate))
#undef PROBEX_DEFINE_REGISTRATION

void SwigProxy::Release(void (*destructor)(EntryPoints::Handle)) { ReleaseOwn(swigCPtr, destructor); }

void SwigProxy::ReleaseOwn(EntryPoints::Handle& handle, void (*destructor)(EntryPoints::Handle)) {
    const std::lock_guard lock(m_lock);
    if (!handle) return;
    if (swigCMemOwn) {
        swigCMemOwn = false;
        // A core that has gone took its objects with it; looking for its destructor would throw out of a destruction.
        if (engine::NativeModules::IsRegistered(pbxcoresharpPINVOKE::kModule)) destructor(handle);
    }
    handle = nullptr;
}

}  // namespace Probex
