/*
 * Plays Java objects as tables of named methods and fields, which handles share, and keeps a
 * global table of classes to start from. A call looks its method up under the tables' lock and
 * runs it after the lock is released. Answers and messages go the other way through a queue with
 * its own lock, which is emptied in the network phase of a frame. Shutdown drops the waiting
 * answers and then the classes.
 */
#include "engine/platform/Bridge.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Guards the tables of classes and members, never a call: a method may block, or call back into the bridge.
std::recursive_mutex& TablesMutex() {
    static auto* mutex = new std::recursive_mutex;  // never freed: a worker may still ask while the program exits
    return *mutex;
}

}  // namespace

// One of these is shared by all copies of a handle, so a member set through one is seen through
// the others. The class name stays as Make set it and is read without the lock, while the maps
// need TablesMutex.
struct JavaObject::Members {
    std::string className;
    std::map<std::string, JavaMethod, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

JavaObject JavaObject::Make(std::string className) {
    JavaObject object;
    object.m_members = std::make_shared<Members>(Members{std::move(className)});
    return object;
}

// Gives write access even from a const handle, because const covers the handle and not the object
// behind it.
JavaObject::Members& JavaObject::Checked(std::string_view member) const {
    if (!m_members) throw JavaError(fmt::format("\"{}\" was asked of a null Java object.", member));
    return *m_members;
}

const std::string& JavaObject::ClassName() const { return Checked("class").className; }

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    // Copies, because the call may redefine the method or drop this handle.
    const JavaMethod body = [&] {
        const std::lock_guard lock(TablesMutex());
        const auto& methods = Checked(method).methods;
        const auto found = methods.find(method);
        if (found == methods.end()) throw JavaError(fmt::format("{} has no method \"{}\".", ClassName(), method));
        return found->second;
    }();
    // Keeps the members alive until the error text is made, even if the call drops the last other
    // handle.
    const JavaObject self = *this;
    try {
        return body(arguments);
    } catch (const std::exception& error) {
        // Any std::exception leaves as a JavaError that names the class and the method.
        throw JavaError(fmt::format("{}.{} failed: {}", self.ClassName(), method, error.what()));
    }
}

JavaValue JavaObject::Get(std::string_view field) const {
    const std::lock_guard lock(TablesMutex());
    const auto& fields = Checked(field).fields;
    const auto found = fields.find(field);
    if (found == fields.end()) throw JavaError(fmt::format("{} has no field \"{}\".", ClassName(), field));
    // The copy is made before the lock is released, so a Set on another thread cannot change it
    // halfway.
    return found->second;
}

const JavaObject& JavaObject::Set(std::string_view field, JavaValue value) const {
    const std::lock_guard lock(TablesMutex());
    Checked(field).fields[std::string(field)] = std::move(value);
    return *this;
}

const JavaObject& JavaObject::Define(std::string_view method, JavaMethod body) const {
    const std::lock_guard lock(TablesMutex());
    auto& methods = Checked(method).methods;
    // Erased first because emplace keeps an entry that is already there. With an empty body, the
    // erasing is all that happens.
    methods.erase(std::string(method));
    if (body) methods.emplace(method, std::move(body));
    return *this;
}

// Each call returns a copy, but an object inside it is still the same shared object.
const JavaObject& JavaObject::DefineAnswer(std::string_view method, JavaValue answer) const {
    return Define(method, [answer = std::move(answer)](const JavaArguments&) { return answer; });
}

namespace Bridge {
namespace {

std::map<std::string, JavaObject, std::less<>> classes;
std::mutex answersMutex;
std::vector<std::function<void()>> queuedAnswers;

// Takes the whole queue in one swap, so no lock is held while the answers run. What an answer
// posts lands in the new queue and waits for the next delivery.
std::vector<std::function<void()>> TakeAnswers() {
    const std::lock_guard lock(answersMutex);
    return std::exchange(queuedAnswers, {});
}

void DeliverBridgeAnswers() {
    for (const auto& answer : TakeAnswers()) Guarded("an answer from the bridge", answer);
}

void CloseBridge() {
    TakeAnswers();
    const std::lock_guard lock(TablesMutex());
    // Drops only the table's own handles: an object that is still held elsewhere lives on.
    classes.clear();
}

FRAME_SYSTEM(Phase::Network, DeliverBridgeAnswers);
FRAME_SYSTEM(Phase::Shutdown, CloseBridge);

}  // namespace

JavaObject FindClass(std::string_view name) {
    const std::lock_guard lock(TablesMutex());
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError(fmt::format("There is no Java class {}.", name));
    return found->second;
}

// Throws when the class or its field is not defined, and gives a null object when the field holds
// a plain value.
JavaObject CurrentActivity() { return FindClass(kPlayerClass).Get("currentActivity").AsObject(); }

JavaObject DefineClass(std::string_view name) {
    const std::lock_guard lock(TablesMutex());
    // An existing class is left as it is, so defining a name twice gives the same object with its
    // members.
    return classes.try_emplace(std::string(name), JavaObject::Make(std::string(name))).first->second;
}

void SendMessage(std::string objectName, std::string method, std::string text) {
    Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // Looked up on delivery and not on sending, so the receiver may still appear, or vanish,
        // in between.
        const Handle<GameObject> receiver = GameObject::Find(objectName);
        if (receiver && receiver->SendMessage(method, text)) return;
        Log::Warning(fmt::format("No object \"{}\" received the message \"{}\" from the bridge.", objectName, method));
    });
}

void Post(std::function<void()> answer) {
    const std::lock_guard lock(answersMutex);
    queuedAnswers.push_back(std::move(answer));
}

}  // namespace Bridge
}  // namespace engine
