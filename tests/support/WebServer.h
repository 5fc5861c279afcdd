#pragma once

#include "engine/host/Http.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

struct ssl_ctx_st;

namespace support {

/// An HTTP server on a free port of 127.0.0.1, with a thread of its own. It keeps the requests that it is sent.
class WebServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string head; ///< The request line and the headers.
        std::string body;

        /// The body as the fields of a form.
        engine::WebForm Form() const;
    };
    struct Reply {
        std::string body;
        int status = 200;
        std::string headers;    ///< Whole lines.
        bool saysLength = true; ///< Without a length, the end of the link ends the body.
    };
    /// Runs on the server's thread. Without a reply the link stays open and silent.
    using Responder = std::function<std::optional<Reply>(const Request&)>;

    enum class ESecurity { Plain, SelfSignedTls };

    explicit WebServer(Responder responder, ESecurity security = ESecurity::Plain);
    ~WebServer();

    int Port() const { return m_port; }
    std::string Url(std::string_view path = "/") const;
    std::vector<Request> Requests() const;
    /// Of a server with TLS, as PEM. It is made out to 127.0.0.1.
    std::string Certificate() const;

private:
    void Serve(int link);

    Responder m_responder;
    ssl_ctx_st* m_tls = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::vector<int> m_links;

    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::atomic<bool> m_waiting = false; ///< The thread has started and only waits for links from then on.
    std::thread m_thread;
};

} // namespace support
