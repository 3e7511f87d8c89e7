#include "standins/device/PlayGames.h"

#include <map>
#include <memory>

#include "engine/platform/Bridge.h"

namespace standins {
namespace {

using namespace engine;

struct Account {
    bool signedIn = false;
    int codes = 0;
    std::map<std::string, bool> achievements;
};

void AnswerLater(const JavaValue& proxy, JavaValue answer) {
    const JavaObject target = proxy.AsObject();
    Bridge::Post([target, answer] { target.Call("onResult", answer); });
}

}  // namespace

void InstallPlayGames() {
    const auto account = std::make_shared<Account>();
    Bridge::DefineClass("com.google.android.gms.games.PlayGamesClient")
        .DefineAnswer("setDebugLogging", JavaValue())
        .Define("signOut",
                [account](const JavaArguments&) -> JavaValue {
                    account->signedIn = false;
                    return {};
                })
        .Define("authenticate",
                [account](const JavaArguments& arguments) -> JavaValue {
                    account->signedIn = true;
                    AnswerLater(arguments.at(1), true);
                    return {};
                })
        .Define("isAuthenticated", [account](const JavaArguments&) -> JavaValue { return account->signedIn; })
        .DefineAnswer("getUserId", "g1742093")
        .DefineAnswer("getUserDisplayName", "Diver")
        .Define("requestServerSideAccess",
                [account](const JavaArguments& arguments) -> JavaValue {
                    AnswerLater(arguments.at(1), "code-" + std::to_string(++account->codes));
                    return {};
                })
        .DefineAnswer("showLeaderboard", JavaValue())
        .Define("submitScore",
                [account](const JavaArguments& arguments) -> JavaValue {
                    AnswerLater(arguments.at(2), account->signedIn);
                    return {};
                })
        .DefineAnswer("showAchievements", JavaValue())
        .Define("loadAchievements",
                [account](const JavaArguments& arguments) -> JavaValue {
                    ValueList loaded;
                    for (const auto& [id, completed] : account->achievements) {
                        Value item = Value::NewMap();
                        item.Set("id", id);
                        item.Set("completed", completed);
                        loaded.push_back(item);
                    }
                    AnswerLater(arguments.at(0), Value(loaded));
                    return {};
                })
        .Define("reportProgress", [account](const JavaArguments& arguments) -> JavaValue {
            account->achievements[arguments.at(0).AsString()] = arguments.at(1).ToDouble() >= 100;
            AnswerLater(arguments.at(2), account->signedIn);
            return {};
        });
}

}  // namespace standins
