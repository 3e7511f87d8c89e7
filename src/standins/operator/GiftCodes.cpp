#include "standins/operator/GiftCodes.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"

namespace standins {
namespace {

using namespace engine;

// Each code names the package id of a pack that only codes give; "WELCOME8" the welcome gift, "CORAL2024" the coral
// pack that the store no longer sells.
const Setting kGiftCodes{"operator.giftCodes", "WELCOME8=9211 CORAL2024=9212"};

constexpr const char* kGiftReceiver = "QRVVantorPlayerReceiver";
constexpr const char* kSucceeded = "GiftExchangeSucceededCallback";
constexpr const char* kFailed = "GiftExchangeFailedCallback";
constexpr const char* kCodeUnknown = "21187";
constexpr const char* kCodeUsed = "21190";
constexpr int kShortestCode = 5;

constexpr const char* kGiftSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS gift_uses (
        account TEXT NOT NULL,
        code TEXT NOT NULL,
        PRIMARY KEY (account, code)
    );
)";

struct GiftControls {
    std::function<std::string()> account;
    GiftAnswer next = GiftAnswer::Book;
    std::string nextText;
    std::vector<std::pair<std::string, std::string>> late;  // message, text
};

GiftControls& Controls() {
    static GiftControls controls;
    return controls;
}

Database& Uses() {
    // Opened again for each data folder, since tests move it.
    static std::unique_ptr<Database> uses;
    static std::filesystem::path folder;
    if (!uses || folder != Paths::Data()) {
        folder = Paths::Data();
        uses = std::make_unique<Database>(folder / "standins" / "operator.db", kGiftSchema);
    }
    return *uses;
}

std::optional<std::string> PackageOf(const std::string& code) {
    if (Text::Length(code) < kShortestCode) return std::nullopt;
    for (const std::string& word : Text::SplitNonEmpty(kGiftCodes.Text(), " ,")) {
        const std::vector<std::string> parts = Text::Split(word, '=');
        if (parts.size() == 2 && Text::ToUpper(parts[0]) == Text::ToUpper(code)) return parts[1];
    }
    return std::nullopt;
}

/// The book's answer: the package at an account's first use, refused after that.
std::pair<std::string, std::string> FromBook(const std::string& code) {
    const std::optional<std::string> package = PackageOf(code);
    if (!package) return {kFailed, kCodeUnknown};
    const std::string account = Controls().account();
    const std::string key = Text::ToUpper(code);
    if (!Uses().Run("SELECT 1 FROM gift_uses WHERE account = ? AND code = ?", {account, key}).empty()) {
        return {kFailed, kCodeUsed};
    }
    Uses().Run("INSERT INTO gift_uses (account, code) VALUES (?, ?)", {account, key});
    return {kSucceeded, *package};
}

void Send(const std::pair<std::string, std::string>& answer) {
    Bridge::SendMessage(kGiftReceiver, answer.first, answer.second);
}

void OnGiftExchange(const JavaArguments& arguments) {
    GiftControls& controls = Controls();
    const GiftAnswer how = std::exchange(controls.next, GiftAnswer::Book);
    const std::string text = std::exchange(controls.nextText, {});
    const std::string code = Text::Trim(arguments.at(0).ToString());
    switch (how) {
        case GiftAnswer::Book: return Send(FromBook(code));
        case GiftAnswer::Fail: return Send({kFailed, text});
        case GiftAnswer::Succeed: return Send({kSucceeded, text});
        case GiftAnswer::Late: controls.late.push_back(FromBook(code)); return;
        case GiftAnswer::Twice: {
            const auto answer = FromBook(code);
            Send(answer);
            return Send(answer);
        }
        case GiftAnswer::Never: return;
    }
}

}  // namespace

void GiftCodes::Install(std::function<std::string()> account) {
    Controls().account = std::move(account);
    Bridge::CurrentActivity().Define("giftExchange", [](const JavaArguments& arguments) -> JavaValue {
        OnGiftExchange(arguments);
        return {};
    });
}

void GiftCodes::Next(GiftAnswer answer, std::string text) {
    Controls().next = answer;
    Controls().nextText = std::move(text);
}

void GiftCodes::DeliverLateAnswers() {
    for (const auto& answer : std::exchange(Controls().late, {})) Send(answer);
}

void GiftCodes::Recover() {
    Controls().next = GiftAnswer::Book;
    Controls().nextText.clear();
    Controls().late.clear();
}

}  // namespace standins
