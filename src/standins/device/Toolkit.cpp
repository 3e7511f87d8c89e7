#include "standins/device/Toolkit.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace standins {
namespace {

using namespace engine;

constexpr std::string_view kClass = "morvane.mobile.ZararoderuToolkit";
constexpr std::string_view kCountry = "CN";
constexpr auto kLateJoin = std::chrono::seconds(2);

std::atomic<ToolkitJoin> g_join = ToolkitJoin::Prompt;

Files::Path TokensFile() { return Paths::Data() / "standins" / "toolkit-tokens.json"; }

/// The tokens by environment number, as text keys.
Value LoadTokens() {
    try {
        if (!Files::Exists(TokensFile())) return Value::NewMap();
        const auto tokens = Json::TryParse(Files::Read(TokensFile()));
        if (tokens && tokens->IsMap()) return *tokens;
    } catch (const IoError& error) {
        Log::Warning(fmt::format("The toolkit's tokens cannot be read. {}", error.what()));
    }
    return Value::NewMap();
}

bool StoreTokens(const Value& tokens) {
    try {
        Files::Write(TokensFile(), Json::Write(tokens));
        return true;
    } catch (const IoError& error) {
        Log::Warning(fmt::format("The toolkit's tokens cannot be kept. {}", error.what()));
        return false;
    }
}

std::string EnvironmentKey(const JavaArguments& arguments) { return std::to_string(arguments.at(0).ToInt()); }

/// Never freed, so that the program can end while a thread still waits here.
void BlockForGood() {
    static auto* mutex = new std::mutex;
    static auto* never = new std::condition_variable;
    std::unique_lock lock(*mutex);
    never->wait(lock, [] { return false; });
}

JavaObject MakeThread() {
    const ToolkitJoin join = g_join;
    return JavaObject::Make("java.lang.Thread").Define("join", [join](const JavaArguments&) -> JavaValue {
        switch (join) {
            case ToolkitJoin::Prompt: break;
            case ToolkitJoin::Late: std::this_thread::sleep_for(kLateJoin); break;
            case ToolkitJoin::Never: BlockForGood(); break;
            case ToolkitJoin::Throw: throw JavaError("java.lang.InterruptedException");
        }
        return {};
    });
}

}  // namespace

void InstallToolkit(const std::string& deviceId) {
    g_join = ToolkitJoin::Prompt;
    Bridge::DefineClass("java.lang.Thread");
    Bridge::DefineClass(kClass)
        .Set("_ctx", JavaValue())
        .DefineAnswer("morvaneDeviceUniqueId", deviceId)
        .DefineAnswer("morvaneUserAgent", "Dalvik/2.1.0 (Linux; U; Android 13; Gulpy device)")
        .Define("network_countryAndTime_init", [](const JavaArguments&) -> JavaValue { return MakeThread(); })
        .Define("network_time",
                [](const JavaArguments&) -> JavaValue {
                    return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
                })
        .DefineAnswer("network_country", kCountry)
        .Define("zararoderuAccessToken_get",
                [](const JavaArguments& arguments) -> JavaValue {
                    const Value tokens = LoadTokens();
                    const Value* token = tokens.Find(EnvironmentKey(arguments));
                    return token && token->IsString() ? JavaValue(*token) : JavaValue();
                })
        .Define("zararoderuAccessToken_save",
                [](const JavaArguments& arguments) -> JavaValue {
                    const Value tokens = LoadTokens();
                    tokens.Set(EnvironmentKey(arguments), arguments.at(1).AsString());
                    return StoreTokens(tokens);
                })
        .Define("zararoderuAccessToken_delete", [](const JavaArguments& arguments) -> JavaValue {
            const Value tokens = LoadTokens();
            tokens.Remove(EnvironmentKey(arguments));
            StoreTokens(tokens);
            return {};
        });
}

void SetToolkitJoin(ToolkitJoin join) { g_join = join; }

}  // namespace standins
