#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "testagent/binding/EntryPoints.h"

namespace Probex {

/// The kinds of error that the native test core reports through its error callbacks.
enum class CoreErrorKind {
    Application,
    Arithmetic,
    DivideByZero,
    IndexOutOfRange,
    InvalidCast,
    InvalidOperation,
    IO,
    NullReference,
    OutOfMemory,
    Overflow,
    System,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
};

/// An error that the native test core reported during a call, raised to the caller once the call has returned. An
/// argument error also names the parameter.
class CoreException : public engine::Error {
public:
    CoreException(CoreErrorKind kind, const std::string& message, std::shared_ptr<const CoreException> inner = nullptr,
                  std::string paramName = {});

    CoreErrorKind Kind() const { return m_kind; }
    /// The error that was pending on this thread when this one came, if it was kept as its cause.
    const std::shared_ptr<const CoreException>& Inner() const { return m_inner; }
    /// Empty unless this is an argument error.
    const std::string& ParamName() const { return m_paramName; }

private:
    CoreErrorKind m_kind;
    std::shared_ptr<const CoreException> m_inner;
    std::string m_paramName;
};

/// Marks a function that the native core calls back; `type` names the callback's type. It does nothing else.
struct MonoPInvokeCallback {
    const char* type;
};

/// The table of the native core's entry points, one function each, named after the entry point without its prefix
/// "CSharp_Probex_": `delete_Address` calls "CSharp_Probex_delete_Address". Each looks its entry point up in the module
/// "pbxcoresharp" on its first call and keeps the address; a missing module or entry point throws `engine::ModuleError`
/// and is looked for again on the next call. Before the first call, the error and string callbacks are registered with
/// the core.
class pbxcoresharpPINVOKE {
public:
    static constexpr const char* kModule = "pbxcoresharp";
    static constexpr const char* kPrefix = "CSharp_Probex_";

    using Handle = EntryPoints::Handle;
    using Text = EntryPoints::Text;
    using Bool = EntryPoints::Bool;
    using ExceptionDelegate = EntryPoints::ExceptionDelegate;
    using ExceptionArgumentDelegate = EntryPoints::ExceptionArgumentDelegate;
    using SWIGStringDelegate = EntryPoints::SWIGStringDelegate;
    using RouteCallback = EntryPoints::RouteCallback;
    using ScriptStatementCallback = EntryPoints::ScriptStatementCallback;
    using ProgressCallback = EntryPoints::ProgressCallback;
    using LogWriteCallback = EntryPoints::LogWriteCallback;
    using LogFlushCallback = EntryPoints::LogFlushCallback;
    using ServiceSuccessCallback = EntryPoints::ServiceSuccessCallback;
    using ServiceDescriptorCallback = EntryPoints::ServiceDescriptorCallback;
    using ServiceIssueCallback = EntryPoints::ServiceIssueCallback;
    using ServiceCloseCallback = EntryPoints::ServiceCloseCallback;

#define PROBEX_DECLARE_ENTRY(result, name, parameters, arguments) static result name parameters;
    PROBEX_ENTRY_POINTS(PROBEX_DECLARE_ENTRY)
    PROBEX_DECLARE_ENTRY(void, SWIGRegisterExceptionCallbacks_pbxcoresharp,
                         (ExceptionDelegate applicationDelegate, ExceptionDelegate arithmeticDelegate,
                          ExceptionDelegate divideByZeroDelegate, ExceptionDelegate indexOutOfRangeDelegate,
                          ExceptionDelegate invalidCastDelegate, ExceptionDelegate invalidOperationDelegate,
                          ExceptionDelegate ioDelegate, ExceptionDelegate nullReferenceDelegate,
                          ExceptionDelegate outOfMemoryDelegate, ExceptionDelegate overflowDelegate,
                          ExceptionDelegate systemDelegate),
                         ())
    // The entry point is "SWIGRegisterExceptionArgumentCallbacks_pbxcoresharp": the two names differ.
    PROBEX_DECLARE_ENTRY(void, SWIGRegisterExceptionCallbacksArgument_pbxcoresharp,
                         (ExceptionArgumentDelegate argumentDelegate, ExceptionArgumentDelegate argumentNullDelegate,
                          ExceptionArgumentDelegate argumentOutOfRangeDelegate),
                         ())
    PROBEX_DECLARE_ENTRY(void, SWIGRegisterStringCallback_pbxcoresharp, (SWIGStringDelegate stringDelegate), ())
#undef PROBEX_DECLARE_ENTRY

    /// The error that the core reported on this thread and that has not been raised yet.
    class SWIGPendingException {
    public:
        static bool Pending();
        static void Set(std::shared_ptr<const CoreException> error);
        static std::shared_ptr<const CoreException> Retrieve();
        /// Throws the pending error, if there is one. Every proxy operation ends with it.
        static void RaiseIfPending();

    private:
        static thread_local std::shared_ptr<const CoreException> pendingException;
        static inline int numExceptionsPending = 0;
        static inline std::mutex exceptionsLock;
    };

    /// The fourteen error callbacks, registered with the core once, in this order.
    class SWIGExceptionHelper {
    public:
        SWIGExceptionHelper();

        static void SetPendingApplicationException(Text message);
        static void SetPendingArithmeticException(Text message);
        static void SetPendingDivideByZeroException(Text message);
        static void SetPendingIndexOutOfRangeException(Text message);
        static void SetPendingInvalidCastException(Text message);
        static void SetPendingInvalidOperationException(Text message);
        static void SetPendingIOException(Text message);
        static void SetPendingNullReferenceException(Text message);
        static void SetPendingOutOfMemoryException(Text message);
        static void SetPendingOverflowException(Text message);
        static void SetPendingSystemException(Text message);
        static void SetPendingArgumentException(Text message, Text paramName);
        static void SetPendingArgumentNullException(Text message, Text paramName);
        static void SetPendingArgumentOutOfRangeException(Text message, Text paramName);

        static constexpr ExceptionDelegate applicationDelegate = &SetPendingApplicationException;
        static constexpr ExceptionDelegate arithmeticDelegate = &SetPendingArithmeticException;
        static constexpr ExceptionDelegate divideByZeroDelegate = &SetPendingDivideByZeroException;
        static constexpr ExceptionDelegate indexOutOfRangeDelegate = &SetPendingIndexOutOfRangeException;
        static constexpr ExceptionDelegate invalidCastDelegate = &SetPendingInvalidCastException;
        static constexpr ExceptionDelegate invalidOperationDelegate = &SetPendingInvalidOperationException;
        static constexpr ExceptionDelegate ioDelegate = &SetPendingIOException;
        static constexpr ExceptionDelegate nullReferenceDelegate = &SetPendingNullReferenceException;
        static constexpr ExceptionDelegate outOfMemoryDelegate = &SetPendingOutOfMemoryException;
        static constexpr ExceptionDelegate overflowDelegate = &SetPendingOverflowException;
        static constexpr ExceptionDelegate systemDelegate = &SetPendingSystemException;
        static constexpr ExceptionArgumentDelegate argumentDelegate = &SetPendingArgumentException;
        static constexpr ExceptionArgumentDelegate argumentNullDelegate = &SetPendingArgumentNullException;
        static constexpr ExceptionArgumentDelegate argumentOutOfRangeDelegate = &SetPendingArgumentOutOfRangeException;
    };

    /// Makes the buffers of the texts that the core returns.
    class SWIGStringHelper {
    public:
        SWIGStringHelper();

        /// A new buffer holding `text`, freed by `TakeString` when the core hands it back as a result.
        static char* CreateString(Text text);

        static constexpr SWIGStringDelegate stringDelegate = &CreateString;
    };

    /// Copies a text result of the core and frees its buffer; a null result gives an empty text.
    static std::string TakeString(char* buffer);

private:
    /// Registers the callbacks before the first call through the table; tried again while it fails.
    static void InitializeOnce();
    static void* Resolve(std::atomic<void*>& address, const char* entryPoint, bool initialize);

    static inline std::optional<SWIGExceptionHelper> swigExceptionHelper;
    static inline std::optional<SWIGStringHelper> swigStringHelper;
};

/// Raises the error that the core reported during the call that just returned; every proxy operation ends with it.
inline void RaisePending() { pbxcoresharpPINVOKE::SWIGPendingException::RaiseIfPending(); }

/// A text that the core handed to a callback: an absent one is empty.
inline std::string TextOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

/// Holds the core handle of a proxy and whether the proxy must release it. Release runs under the proxy's own lock,
/// so an explicit `Dispose` and destruction never release one core object twice.
class SwigProxy {
public:
    SwigProxy(EntryPoints::Handle cPtr, bool cMemoryOwn) : swigCPtr(cPtr), swigCMemOwn(cMemoryOwn) {}
    SwigProxy(const SwigProxy&) = delete;
    SwigProxy& operator=(const SwigProxy&) = delete;
    virtual ~SwigProxy() = default;

protected:
    /// The release protocol: clears the handle, and calls `destructor` with it first if this proxy owns it and the core
    /// is still there.
    void Release(void (*destructor)(EntryPoints::Handle));
    /// For a derived proxy: releases `handle`, its own, through `destructor` if the shared flag says so, and clears it.
    void ReleaseOwn(EntryPoints::Handle& handle, void (*destructor)(EntryPoints::Handle));

    EntryPoints::Handle swigCPtr;
    bool swigCMemOwn;
    std::recursive_mutex m_lock;
};

}  // namespace Probex

/// The members that every plain proxy shares: made from a handle and an ownership flag, `Dispose` and the release on
/// destruction, and `getCPtr`. `Dispose(bool)` is defined by the class with its own destructor entry point.
#define PROBEX_PLAIN_PROXY(Class)                                                                                  \
public:                                                                                                            \
    Class(::Probex::EntryPoints::Handle cPtr, bool cMemoryOwn) : ::Probex::SwigProxy(cPtr, cMemoryOwn) {}          \
    ~Class() override { Class::Dispose(false); }                                                                   \
    virtual void Dispose() { Dispose(true); }                                                                      \
    virtual void Dispose(bool disposing);                                                                          \
    static ::Probex::EntryPoints::Handle getCPtr(const Class* proxy) { return proxy ? proxy->swigCPtr : nullptr; } \
                                                                                                                   \
private:
