#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

/// What to ask of a server. Only http and https are spoken, also after a redirect.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// What a POST sends; as form data, unless a header gives another Content-Type.
    std::string body;
    /// Lines like "Referer: http://example.com/", with no line end.
    std::vector<std::string> headers;
    /// The sender's own note. It is not sent, and comes back in the response.
    std::string tag;

    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// The request fails once nothing has moved for this long.
    std::chrono::seconds stallTimeout{60};
    /// The request fails if the answer's body is longer.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
};

/// How a request ended. Without a whole answer the status is 0 and the body empty.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string tag;

    bool succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace engine
