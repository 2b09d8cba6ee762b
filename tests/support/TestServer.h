// A real web server on loopback, for tests of anything that makes requests.
#pragma once

#include "platform/Http.h"
#include "support/ScopedVariable.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// Gives every request the current reply, and remembers the requests.
class TestServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body;
        platform::HttpHeaders Headers;
        bool IsSilent = false; ///< Keeps the connection open and never answers.
    };

    struct Request {
        std::string Method;
        std::string Path; ///< With the query.
        platform::HttpHeaders Headers;
        std::string Body;
    };

    /// Takes a free port, unless it is given that of a server that has stopped.
    explicit TestServer(Reply reply, int port = 0);
    ~TestServer();

    int Port() const { return _port; }
    std::string Url(const std::string& path = "/") const;
    void SetReply(Reply reply);
    std::vector<Request> Requests() const;

private:
    void Serve();

    ScopedVariable _noProxy{"no_proxy", "127.0.0.1"};
    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    Reply _reply;
    std::vector<Request> _requests;
    std::thread _thread;
};

} // namespace support
