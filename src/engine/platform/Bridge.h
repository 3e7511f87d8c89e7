#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Value.h"

namespace engine {

/// A missing class, method or field, a null object, or a failure on the far side of the bridge.
struct JavaError : Error {
    using Error::Error;
};

class JavaValue;
using JavaArguments = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArguments& arguments)>;

/// A shared handle to an object on the device's Java side, or null. A class is an object too, whose members are the
/// static ones. Members are reached by name; every failure is a JavaError.
///
///     JavaObject packages = Bridge::CurrentActivity().Call("getPackageManager").AsObject();
///     bool isSmall = packages.Call("hasSystemFeature", "android.hardware.ram.low").AsBool();
///
/// A stand-in builds its objects, and the game its callback proxies, with Make, Define and Set.
class JavaObject {
public:
    JavaObject() = default;
    static JavaObject Make(std::string className);

    explicit operator bool() const { return m_members != nullptr; }
    bool operator==(const JavaObject&) const = default;
    const std::string& ClassName() const;

    template <class... Arguments>
    JavaValue Call(std::string_view method, Arguments&&... arguments) const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Get(std::string_view field) const;

    /// These add or replace a member. A method with nothing to say returns `{}`; an empty one is removed.
    const JavaObject& Set(std::string_view field, JavaValue value) const;
    const JavaObject& Define(std::string_view method, JavaMethod body) const;
    /// A method that always gives the same answer.
    const JavaObject& DefineAnswer(std::string_view method, JavaValue answer) const;

private:
    struct Members;
    Members& Checked(std::string_view member) const;

    std::shared_ptr<Members> m_members;
};

/// What crosses the bridge: a plain Value (an array is a list), or an object.
class JavaValue : public Value {
public:
    using Value::Value;
    JavaValue() = default;
    JavaValue(Value value) : Value(std::move(value)) {}
    JavaValue(JavaObject object) : m_object(std::move(object)) {}

    bool IsNull() const { return Value::IsNull() && !m_object; }
    /// Null unless this is an object.
    const JavaObject& AsObject() const { return m_object; }

private:
    JavaObject m_object;
};

template <class... Arguments>
JavaValue JavaObject::Call(std::string_view method, Arguments&&... arguments) const {
    return Invoke(method, JavaArguments{JavaValue(std::forward<Arguments>(arguments))...});
}

/// The way to the Java side of the device, which stand-ins play. Safe on any thread, as a Java VM is to a thread
/// attached to it; what a method does on another thread is up to the stand-in that defines it.
namespace Bridge {

/// The engine's own Java class, with the static field "currentActivity".
constexpr std::string_view kPlayerClass = "gulpy.engine.Player";
/// Its local notifications: "schedule" (id, milliseconds, title, message, style) and "cancel" (id).
constexpr std::string_view kNotificationsClass = "gulpy.engine.Notifications";
/// The method of a class that Construct calls; it returns the new object.
constexpr std::string_view kConstructor = "<init>";

JavaObject FindClass(std::string_view name);
JavaObject CurrentActivity();

template <class... Arguments>
JavaObject Construct(std::string_view className, Arguments&&... arguments) {
    return FindClass(className).Call(kConstructor, std::forward<Arguments>(arguments)...).AsObject();
}

/// For stand-ins: the class of that name, made empty when there is none.
JavaObject DefineClass(std::string_view name);
/// For stand-ins: sends a named message with one text to the scene object of that name, in a later frame.
void SendMessage(std::string objectName, std::string method, std::string text);
/// For stand-ins: runs `answer` in a later frame, in order with the messages. For calling a proxy.
void Post(std::function<void()> answer);

}  // namespace Bridge

}  // namespace engine
