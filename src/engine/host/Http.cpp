/*
 * Carries out one HTTP exchange with libcurl on the calling thread. SendHttp turns away other
 * schemes, starts curl once and builds a Transfer, whose constructor sets the options. Run drives
 * it until it ends, is stopped or falls silent, while curl hands incoming bytes to Receive. Result
 * then turns curl's verdict into a response, so a network failure comes back as a value and not as
 * an exception.
 */
#include "engine/host/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 8;
// The longest wait between two looks at the silence limit; traffic or a wakeup ends it sooner.
constexpr int kPollMilliseconds = 100;

std::string FormEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The bound of 0x80 keeps the locale from passing bytes of a UTF-8 sequence as letters. A
        // space becomes %20, and "é" becomes %C3%A9.
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_');
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// One exchange. It has a multi handle only because that can be woken from another thread.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : m_request(request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect may not lead from https down to plain http, whereas a request that starts
        // with http may move either way.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(request.url, "https") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // OpenSSL's own way of naming the trusted certificates, which curl would pass over.
        if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
            Set(CURLOPT_CAINFO, trusted);
        // Keeps curl from using signals for its timeouts, which would not work reliably in a
        // program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or abandoning a request would wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Refused before the first byte when the server says how long it is.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(request.maxResponseBytes, INT64_MAX)));
        if (request.http10)
            Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
        if (request.body)
            SetBody(*request.body);
        curl_multi_add_handle(m_multi, m_easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up. The header
        // list goes last, because curl uses it without copying it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
        curl_slist_free_all(m_headers);
    }

    HttpResponse Run(const std::stop_token& stop) {
        // Ends a poll at once instead of after its timeout. If the stop was requested earlier, the
        // callback runs right here, and the loop notices on its first pass.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi); });
        for (int running = 0; curl_multi_perform(m_multi, &running) == CURLM_OK && running > 0;) {
            if (stop.stop_requested())
                return {.networkError = "The request was abandoned"};
            if (HasFallenSilent())
                return {.networkError = "The server does not answer", .timedOut = true};
            curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        return Result();
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // The curl function is variadic and reads the value as the type that the option expects.
        // Callers must therefore pass exactly that type, such as 1L and not 1 for a long.
        curl_easy_setopt(m_easy, option, value);
    }
    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(m_easy, info, &value);
        return value;
    }

    void SetBody(const std::string& body) {
        m_headers = curl_slist_append(m_headers, ("Content-Type: " + m_request.contentType).c_str());
        // Sends a large body at once, without first asking whether the server wants it.
        m_headers = curl_slist_append(m_headers, "Expect:");
        Set(CURLOPT_HTTPHEADER, m_headers);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Curl keeps this pointer without copying the bytes, so the request must outlive the
        // transfer. The explicit size above lets a body contain null bytes.
        Set(CURLOPT_POSTFIELDS, body.data());
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Covers answers whose length was not announced. Taking fewer bytes than offered makes
        // curl fail with CURLE_WRITE_ERROR, which Result reports as too long. With a limit of 10
        // and 8 bytes held, a block of 3 is refused whole.
        if (self.m_body.size() + count > self.m_request.maxResponseBytes)
            return 0;
        self.m_body.append(bytes, count);
        return count;
    }

    bool HasFallenSilent() {
        const curl_off_t moved = Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        // Stores the new total and compares the former one with it; any difference restarts the
        // clock. As the clock first starts at construction, a slow connection counts as silence
        // too.
        if (std::exchange(m_bytesMoved, moved) != moved)
            m_lastMovement = Clock::now();
        return m_request.silenceLimit && Clock::now() - m_lastMovement >= *m_request.silenceLimit;
    }

    HttpResponse Result() {
        int waiting = 0;
        const CURLMsg* message = curl_multi_info_read(m_multi, &waiting);
        // There is no message when the loop ended without a finished transfer, for instance
        // because curl_multi_perform failed.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED)
            return {.networkError = fmt::format("The answer is longer than {} bytes", m_request.maxResponseBytes),
                    .tooLong = true};
        if (code != CURLE_OK)
            return {.networkError = curl_easy_strerror(code)};
        return {.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), .body = std::move(m_body)};
    }

    const HttpRequest& m_request;
    CURLM* const m_multi = curl_multi_init();
    CURL* const m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_body;
    curl_off_t m_bytesMoved = 0;
    Clock::time_point m_lastMovement = Clock::now();
};

} // namespace

HttpRequest HttpRequest::Post(std::string url, const WebForm& form) {
    std::string body;
    // Even an empty pair adds "=", so an empty body reliably marks the first pair. The fields a=1
    // and b="x y" give a=1&b=x%20y.
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + FormEncoded(name) + '=' + FormEncoded(value);
    return {.url = std::move(url), .body = std::move(body), .contentType = "application/x-www-form-urlencoded"};
}

HttpResponse SendHttp(const HttpRequest& request, std::stop_token stop) {
    if (!HasScheme(request.url, "http") && !HasScheme(request.url, "https"))
        return {.networkError = "It is no web address"};
    // Initialising a local static happens once, even when several threads send their first request
    // together; the others wait for it.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        return {.networkError = curl_easy_strerror(started)};
    return Transfer(request).Run(stop);
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.find("://") == scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

} // namespace engine
