// Just enough of HTTP/1.1: one request to a connection.
#include "support/TestServer.h"

#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>

namespace support {
namespace {

// Appends what a single recv delivers. False means that the peer has closed, that an error
// occurred or that the timeout has passed.
bool ReceiveMore(int connection, std::string& text) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) {
        text.append(buffer, static_cast<size_t>(count));
    }
    return count > 0;
}

std::optional<TestServer::Request> ReceiveRequest(int connection) {
    // The limit holds for each recv, not for the whole request, so a silent client cannot block
    // the server's only thread for good.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string text;
    size_t headEnd = 0;
    while ((headEnd = text.find("\r\n\r\n")) == text.npos) {
        if (!ReceiveMore(connection, text)) {
            return std::nullopt;
        }
    }

    // The last recv may have read past the blank line; those bytes are the start of the body.
    TestServer::Request request{.Body = text.substr(headEnd + 4)};
    std::istringstream head(text.substr(0, headEnd));
    std::string line;
    // The third word, the protocol version, is read only to get past it.
    head >> request.Method >> request.Path >> line;
    // Each line is read up to its '\r', and std::ws then skips the '\n'. The last header has no
    // '\r' left and ends with the text.
    while (std::getline(head >> std::ws, line, '\r')) {
        const size_t colon = line.find(':');
        // For "Host: x" the colon is at 4 and the value starts at 6. The minimum keeps a bare
        // "Host:" from starting beyond its end, which would throw.
        request.Headers[line.substr(0, colon)] = line.substr(std::min(colon + 2, line.size()));
    }
    const auto length = request.Headers.find("Content-Length");
    while (length != request.Headers.end() && request.Body.size() < std::stoul(length->second)) {
        if (!ReceiveMore(connection, request.Body)) {
            return std::nullopt;
        }
    }
    return request;
}

void SendReply(int connection, const TestServer::Reply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\nContent-Length: {}\r\n",
                                   reply.Status, reply.Body.size());
    for (const auto& [name, value] : reply.Headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    text += "\r\n" + reply.Body;
    // Without MSG_NOSIGNAL, a client that has already hung up would kill the test process with
    // SIGPIPE.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

} // namespace

TestServer::TestServer(Reply reply, int port)
    : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _reply(std::move(reply)) {
    const int yes = 1;
    // Lets a new server bind the port of a stopped one while old connections still linger on it.
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose, and getsockname writes the chosen port back into the address.
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw engine::Error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&TestServer::Serve, this);
}

TestServer::~TestServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The listener is closed
    // only after the join, so the thread never uses a closed descriptor.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string TestServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void TestServer::SetReply(Reply reply) {
    const std::lock_guard lock(_mutex);
    _reply = std::move(reply);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void TestServer::Serve() {
    std::vector<int> unanswered;
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        if (const std::optional<Request> request = ReceiveRequest(connection)) {
            // Recorded before the reply goes out, so a client that holds its answer finds its
            // request in Requests().
            const std::lock_guard lock(_mutex);
            _requests.push_back(*request);
            if (_reply.IsSilent) {
                // Kept open until the server stops, so the client sees neither a reply nor a
                // hang-up.
                unanswered.push_back(connection);
                continue;
            }
            SendReply(connection, _reply);
        }
        close(connection);
    }
    for (int connection : unanswered) {
        close(connection);
    }
}

} // namespace support
