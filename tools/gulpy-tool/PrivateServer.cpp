#include "PrivateServer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/core/Errors.h"

// Last, for the macros that it defines.
#include <X11/Xlib.h>

namespace tool {
namespace {

constexpr const char* kScreen = "1920x1080x24";
constexpr int kFirstDisplay = 70;  // clear of the numbers that people pick by hand
constexpr int kDisplaysTried = 30;
constexpr int kMillisecondsForTheServer = 10'000;

/// A window may go between being listed and being asked about, as the game's hidden helper windows do. The benches
/// only look, and a look that fails is taken for no picture.
int IgnoreRefusals(Display*, XErrorEvent*) { return 0; }

}  // namespace

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Child::Child(const std::vector<std::string>& arguments, const std::function<void()>& prepare) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // not left behind when the bench is killed
        prepare();
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (m_pid < 0) throw engine::Error("Cannot start " + arguments[0]);
}

void Child::Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (double until = Now() + 10; Now() < until;) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return void(m_pid = 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

bool Child::HasEnded() {
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) m_pid = 0;
    return m_pid <= 0;
}

PrivateServer::PrivateServer() {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysTried && !m_display; ++number) {
        if (!std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number))) TryToStart(number);
    }
    if (!m_display) throw engine::Error("Xvfb did not start; the window benches need it (package xvfb)");
}

PrivateServer::~PrivateServer() {
    if (m_display) XCloseDisplay(m_display);
}

/// Waits until the server says that it is ready.
void PrivateServer::TryToStart(int number) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw engine::Error("No pipe for Xvfb");
    m_name = fmt::format(":{}", number);
    m_server.emplace(std::vector<std::string>{"Xvfb", m_name, "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                              kScreen, "-nolisten", "tcp"},
                     [&] { close(pipe[0]); });
    close(pipe[1]);
    std::string said;
    char letter = 0;
    pollfd wait{pipe[0], POLLIN, 0};
    while (poll(&wait, 1, kMillisecondsForTheServer) == 1 && read(pipe[0], &letter, 1) == 1 && letter != '\n') {
        said += letter;
    }
    close(pipe[0]);
    if (said == std::to_string(number)) m_display = XOpenDisplay(m_name.c_str());
    if (m_display) XSetErrorHandler(IgnoreRefusals);
    if (!m_display) m_server.reset();
}

}  // namespace tool
