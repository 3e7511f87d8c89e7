/*
 * Sends a block of bytes to a host and port without holding up the caller. Send moves its
 * arguments into a detached thread, where SendNow resolves the name and tries the addresses in
 * turn until one connects. The threads share no state, and no result comes back.
 */
#include "engine/net/Tcp.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace engine::Tcp {
namespace {

// send may take just part of the data, so the view shrinks by what went out until it is empty. An
// interrupted call is repeated, and other errors give up.
void WriteAll(int connection, BytesView data) {
    while (!data.empty()) {
        // Without MSG_NOSIGNAL, a peer that has hung up would raise SIGPIPE, which by default ends
        // the process.
        const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return;
        if (sent > 0) data.remove_prefix(sent);
    }
}

/// Returns whether the address took the connection.
bool SendTo(const addrinfo& address, BytesView data, std::chrono::milliseconds timeout) {
    const int connection = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (connection < 0) return false;
    // 1500 ms become 1 s and 500000 µs.
    const timeval limit{.tv_sec = timeout.count() / 1000, .tv_usec = timeout.count() % 1000 * 1000};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);  // bounds connect too
    const bool connected = connect(connection, address.ai_addr, address.ai_addrlen) == 0;
    if (connected) WriteAll(connection, data);
    close(connection);
    return connected;
}

void SendNow(const std::string& host, int port, const Bytes& data, std::chrono::milliseconds timeout) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &addresses) != 0) return;
    for (const addrinfo* address = addresses; address; address = address->ai_next) {
        // A connection that opened ends the search even if the write then failed, so the data
        // never goes to two addresses.
        if (SendTo(*address, data, timeout)) break;
    }
    freeaddrinfo(addresses);
}

}  // namespace

void Send(std::string host, int port, Bytes data, std::chrono::milliseconds timeout) {
    try {
        std::thread(SendNow, std::move(host), port, std::move(data), timeout).detach();
    } catch (const std::system_error&) {
        // No thread to be had: lost like any other failed send.
    }
}

}  // namespace engine::Tcp
