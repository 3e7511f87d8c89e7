/*
 * Finds and opens other apps by calling a Java object through the bridge. Callers fetch the
 * implementation that Native::init installed from Native::ins, and Ask turns engine errors into
 * false so that they need no handling of their own.
 */
#include "regional/shell/crosspromo/Native.h"

using namespace engine;

namespace QRV {
namespace {

// Sole owner of the implementation; another init destroys the former one, so a pointer from ins()
// must not be kept across it.
std::unique_ptr<INative> g_implementation;

bool Ask(const JavaObject& object, std::string_view method, const JavaArguments& arguments) {
    try {
        // The conversion sits inside the try as well, so an error from ToBool also reads as false.
        return object.Invoke(method, arguments).ToBool();
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

NativeAndroid::NativeAndroid(std::string_view className) {
    try {
        context = Bridge::CurrentActivity();
        if (context) instance = Bridge::Construct(className, context);
    } catch (const JavaError&) {
        // Without the Java side every question is answered with false.
    }
}

bool NativeAndroid::applicationExists(const std::string& applicationID) {
    return Ask(instance, "applicationExists", {applicationID});
}

bool NativeAndroid::openApplication(const std::string& applicationUri, const std::string& packageName) {
    return Ask(instance, "openApplication", {applicationUri, packageName});
}

void NativeAndroid::openApplication(const std::string& applicationID) {
    Ask(instance, "openApplication", {applicationID});
}

void Native::init(std::unique_ptr<INative> implementation) { g_implementation = std::move(implementation); }

INative* Native::ins() { return g_implementation.get(); }

}  // namespace QRV
