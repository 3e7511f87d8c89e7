#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A real HTTP server on a free port of this machine. Add its handlers, then call Start.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (m_thread.joinable()) m_thread.join();
    }

    void Start() {
        m_port = bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    int Port() const { return m_port; }

private:
    std::thread m_thread;
    int m_port = 0;
};
