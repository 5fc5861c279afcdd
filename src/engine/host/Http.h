#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

/// The fields of a form post, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static constexpr size_t kMaxResponseBytes = size_t{256} << 20;

    std::string url;                 ///< Only http and https are followed.
    std::optional<std::string> body; ///< With one it is a POST, else a GET.
    std::string contentType;
    bool http10 = false;
    /// A longer answer is read no further and fails. Set it to what the reader of the answer keeps.
    size_t maxResponseBytes = kMaxResponseBytes;
    /// Gives up once nothing has been sent or received for this long.
    std::optional<std::chrono::milliseconds> silenceLimit;

    static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
    static HttpRequest Post(std::string url, const WebForm& form);
};

struct HttpResponse {
    int status = 0;
    std::string body;
    std::string networkError; ///< Empty when a whole answer has arrived, whatever its status.
    bool timedOut = false;
    bool tooLong = false; ///< Longer than the request's `maxResponseBytes`.

    bool Failed() const { return !networkError.empty() || status >= 400; }
    /// Why it failed.
    std::string Error() const { return networkError.empty() ? "HTTP status " + std::to_string(status) : networkError; }
};

/// Blocks until the exchange is over or `stop` is requested, so it is not for the main thread: see `WebRequest`.
/// A server's certificate is always checked.
HttpResponse SendHttp(const HttpRequest& request, std::stop_token stop = {});

/// Whether `url` starts with `scheme`, in any case of letters.
bool HasScheme(std::string_view url, std::string_view scheme);

} // namespace engine
