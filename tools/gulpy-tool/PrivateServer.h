#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's, whose name for it clashes with the engine's

namespace tool {

/// A program run in the background, stopped when this goes.
class Child {
public:
    /// `prepare` runs in the new process before it becomes `argv[0]`.
    Child(const std::vector<std::string>& arguments, const std::function<void()>& prepare);
    Child(const Child&) = delete;
    ~Child() { Stop(); }

    pid_t Pid() const { return m_pid; }

    /// Asks the program to end and waits for it, then ends it by force.
    void Stop();
    bool HasEnded();

private:
    pid_t m_pid = 0;
};

/// An X server of our own, so that no desktop and no other program's window is in the way.
class PrivateServer {
public:
    PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    ~PrivateServer();

    const std::string& Name() const { return m_name; }
    _XDisplay* X() const { return m_display; }

private:
    void TryToStart(int number);

    std::optional<Child> m_server;
    std::string m_name;
    _XDisplay* m_display = nullptr;
};

/// Seconds on the steady clock.
double Now();

}  // namespace tool
