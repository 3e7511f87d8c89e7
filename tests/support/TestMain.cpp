#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WorkCache.h"
#include "standins/device/Device.h"
#include "standins/operator/Operator.h"
#include "standins/operator/Payments.h"
#include "support/Testing.h"

namespace testing {
namespace {

/// Compares the errors that are logged with those that the test has announced.
class ErrorWatch : public EmptyTestEventListener {
public:
    void Accept(std::string text, bool required) {
        const std::lock_guard lock(m_mutex);
        m_accepted.push_back({std::move(text), required});
    }

    /// The next error that holds all of these texts is accepted, and no later one.
    void AcceptOnce(std::vector<std::string> texts) {
        const std::lock_guard lock(m_mutex);
        m_acceptedOnce.push_back(std::move(texts));
    }

private:
    struct Accepted {
        std::string text;
        bool stillOwed;
    };

    bool TakeAcceptedOnce(const std::string& line) {
        const auto holdsAll = [&](const std::vector<std::string>& texts) {
            return std::ranges::all_of(texts, [&](const std::string& text) { return line.find(text) != line.npos; });
        };
        const auto found = std::ranges::find_if(m_acceptedOnce, holdsAll);
        if (found == m_acceptedOnce.end()) return false;
        m_acceptedOnce.erase(found);
        return true;
    }

    void OnTestEnd(const TestInfo&) override {
        engine::Shutdown();
        const std::lock_guard lock(m_mutex);
        for (const Accepted& error : m_accepted) {
            if (error.stillOwed) ADD_FAILURE() << "No error was logged with: " << error.text;
        }
    }

    void Hear(engine::LogLevel level, const std::string& line) {
        if (level < engine::LogLevel::Error) {
            if (m_verbose || level == engine::LogLevel::Warning) std::printf("log: %s\n", line.c_str());
            return;
        }
        const std::lock_guard lock(m_mutex);
        bool accepted = TakeAcceptedOnce(line);
        for (Accepted& error : m_accepted) {
            if (line.find(error.text) == line.npos) continue;
            error.stillOwed = false;
            accepted = true;
        }
        if (accepted || ++m_unexpected > kMostReported) return;
        ADD_FAILURE() << "Unexpected error in frame " << engine::Time::FrameCount() << ": " << line;
    }

    static constexpr int kMostReported = 12;

    std::mutex m_mutex;
    std::vector<Accepted> m_accepted;
    std::vector<std::vector<std::string>> m_acceptedOnce;
    int m_unexpected = 0;
    bool m_verbose = std::getenv("GULPY_TEST_LOG") != nullptr;
    engine::Log::Listener m_listener{[this](auto level, const std::string& line) { Hear(level, line); }};
};

ErrorWatch* g_watch = nullptr;

/// A payment that the player declines or closes is no fault, though the store logs it as a failed purchase and so may
/// the screen that sold it. Those lines are accepted once for each such answer, naming its product.
void AcceptDeclines() {
    using standins::Payment;
    standins::Payments::OnSettled([](const standins::PaymentRequest& request, Payment payment) {
        if (payment != Payment::Decline && payment != Payment::Cancel) return;
        const std::string& product = request.product;
        g_watch->AcceptOnce({"Make-Purchase... FAILED!  " + product + " : ", "productID: " + product + "\""});
        g_watch->AcceptOnce({"Store purchase not made: " + product});
        // The regional pack screens name themselves, not the product.
        g_watch->AcceptOnce({"UIView "});
        g_watch->AcceptOnce({"NewRandomSharkCell "});
    });
}

bool RunSelf(const std::string& arguments, std::string& output) {
    const std::string command =
        "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    return pclose(pipe) == 0;
}

std::vector<std::string> MatchingTests(const std::string& filter) {
    std::string listing, suite;
    RunSelf("--gtest_list_tests --gtest_filter='" + filter + "'", listing);
    std::vector<std::string> names;
    std::istringstream lines(listing);
    for (std::string line, word; std::getline(lines, line) && std::istringstream(line) >> word;) {
        if (line[0] == ' ') {
            names.push_back(suite + word);
        } else {
            suite = word;
        }
    }
    return names;
}

/// Gives each test a process of its own, as ctest does, and shows the output of those that fail.
int RunEachApart(const std::string& filter) {
    constexpr int kSideBySide = 4;
    const std::vector<std::string> names = MatchingTests(filter);
    std::atomic<size_t> next = 0;
    std::atomic<int> failed = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < names.size();) {
            std::string output;
            if (RunSelf("--gtest_brief=1 --gtest_filter=" + names[i], output)) continue;
            ++failed;
            std::printf("FAILED %s\n%s\n", names[i].c_str(), output.c_str());
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < kSideBySide; ++i) workers.emplace_back(work);
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(names.size()) - failed, failed.load());
    return failed == 0 && !names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void ExpectError(std::string text) { g_watch->Accept(std::move(text), true); }
void AllowError(std::string text) { g_watch->Accept(std::move(text), false); }

const std::filesystem::path& TestFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gulpy-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

}  // namespace testing

int main(int argc, char** argv) {
    using namespace testing;
    InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::string filter = GTEST_FLAG_GET(filter);
    if (filter.find_first_of("*?:") != filter.npos) return RunEachApart(filter);

    engine::Clock::UseVirtual();
    // The virtual clock's noon falls at the same local hour wherever the tests run, unless a test names a zone: the
    // day's period, the events and the daily popups all go by the local date and hour.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::Log::SetPrinting(false);
    engine::Paths::SetRoot(TestFolder());
    // Most tests shape the same models and build the same seas: what one test process made, the next ones read back
    // from the build folder.
    engine::WorkCache::SetFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "work-cache");
    standins::InstallDevice();
    standins::InstallOperator();
    standins::Payments::SetDefault(standins::Payment::Decline);  // a test that wants the sheet asks for it
    g_watch = new ErrorWatch;
    UnitTest::GetInstance()->listeners().Append(g_watch);
    AcceptDeclines();
    const int result = RUN_ALL_TESTS();
    // As the game does when it ends: a job still at work on a kept thread would go on using what the program's end
    // destroys, such as a stand-in's open file.
    engine::Workers::StopBackground();
    std::error_code ignored;
    std::filesystem::remove_all(TestFolder(), ignored);
    return result;
}
