// Every connection and look-up of the test program goes through here, for every library in it: the game may reach
// 127.0.0.1 and local sockets such as the display's, and nothing else. Anything else fails the running test and is
// refused, so that nothing leaves the machine.

#include "support/LoopbackOnly.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <mutex>

namespace testing::LoopbackOnly {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

struct ContactedHosts {
    std::mutex mutex;
    std::set<std::string> names;
};

ContactedHosts& Hosts() {
    static ContactedHosts hosts;
    return hosts;
}

void Add(std::string name) {
    const std::lock_guard lock(Hosts().mutex);
    Hosts().names.insert(std::move(name));
}

/// The address as a person reads it, empty for a local socket.
std::string Readable(const sockaddr* address, socklen_t length) {
    if (!address || length < sizeof(sa_family_t)) return {};
    if (address->sa_family == AF_UNIX || address->sa_family == AF_UNSPEC) return {};
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) {
        return "an address of family " + std::to_string(address->sa_family);
    }
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    getnameinfo(address, length, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
    return host;
}

}  // namespace

std::set<std::string> Contacted() {
    const std::lock_guard lock(Hosts().mutex);
    return Hosts().names;
}

void ForgetContacted() {
    const std::lock_guard lock(Hosts().mutex);
    Hosts().names.clear();
}

}  // namespace testing::LoopbackOnly

extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    using namespace testing::LoopbackOnly;
    static const auto next = reinterpret_cast<decltype(&connect)>(dlsym(RTLD_NEXT, "connect"));
    const std::string host = Readable(address, length);
    if (!host.empty()) Add(host);
    if (!host.empty() && host != kLoopback) {
        ADD_FAILURE() << "The game connected to " << host << ", not to 127.0.0.1";
        errno = ECONNREFUSED;
        return -1;
    }
    return next(socket, address, length);
}

extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** result) {
    using namespace testing::LoopbackOnly;
    static const auto next = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (host) Add(std::string("look-up of ") + host);
    if (host && std::string_view(host) != kLoopback) {
        ADD_FAILURE() << "The game looked up " << host << ", not 127.0.0.1";
        return EAI_NONAME;
    }
    return next(host, service, hints, result);
}
