#include "standins/operator/GiftCodes.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "standins/operator/OperatorThread.h"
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

/// Whether this is the account's first use of the code, which the book then keeps: a write, which waits for the disk.
bool FirstUse(const std::string& account, const std::string& key) {
    const std::scoped_lock inUse(OperatorThread::FileInUse());
    if (!Uses().Run("SELECT 1 FROM gift_uses WHERE account = ? AND code = ?", {account, key}).empty()) return false;
    Uses().Run("INSERT INTO gift_uses (account, code) VALUES (?, ?)", {account, key});
    return true;
}

/// The book's answer: the package at an account's first use, refused after that. The book is kept on the operator's
/// thread, as its own server would keep it, and the answer comes in a later frame.
Task<std::pair<std::string, std::string>> FromBook(std::string code) {
    const std::optional<std::string> package = PackageOf(code);
    if (!package) co_return std::pair<std::string, std::string>{kFailed, kCodeUnknown};
    const bool first = co_await OperatorThread::InTurn(
        [account = Controls().account(), key = Text::ToUpper(code)] { return FirstUse(account, key); });
    co_return first ? std::pair<std::string, std::string>{kSucceeded, *package}
                    : std::pair<std::string, std::string>{kFailed, kCodeUsed};
}

void Send(const std::pair<std::string, std::string>& answer) {
    Bridge::SendMessage(kGiftReceiver, answer.first, answer.second);
}

Task<> Answer(std::string code, GiftAnswer how, std::string text) {
    if (how == GiftAnswer::Fail) co_return Send({kFailed, text});
    if (how == GiftAnswer::Succeed) co_return Send({kSucceeded, text});
    if (how == GiftAnswer::Never) co_return;
    const std::pair<std::string, std::string> answer = co_await FromBook(std::move(code));
    if (how == GiftAnswer::Late) co_return Controls().late.push_back(answer);
    Send(answer);
    if (how == GiftAnswer::Twice) Send(answer);
}

void OnGiftExchange(const JavaArguments& arguments) {
    GiftControls& controls = Controls();
    const GiftAnswer how = std::exchange(controls.next, GiftAnswer::Book);
    Answer(Text::Trim(arguments.at(0).ToString()), how, std::exchange(controls.nextText, {}));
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
