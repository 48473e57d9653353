#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port. A path that was given no reply answers 404.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // the path and the query, as sent
        std::string body;
        std::map<std::string, std::string> headers;  // by name in lower case
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;   // where a redirect leads
        bool held = false;      // sent only after `release`
        bool cutShort = false;  // the connection closes half-way through the body
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// The URL of a path such as "/head.png".
    std::string url(const std::string& path) const;
    /// Sets the answer to every GET and POST of the path.
    void reply(const std::string& path, Reply reply);
    /// Lets the held replies go, now and from now on.
    void release();
    /// What has arrived so far, in order, answered or not.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
