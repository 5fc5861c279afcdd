#pragma once

#include "engine/host/Http.h"
#include "foundation/web/IRequestHandler.h"

#include <functional>
#include <future>
#include <mutex>

namespace game {

/// An HTTP client with a time-out. The receiver and the callbacks run on the request's own thread, and must not
/// destroy this object. Destroying it abandons its requests without a word.
class HttpHandler {
public:
    using Action = std::function<void()>;

    static constexpr std::chrono::milliseconds TimeOut{10'000};

    /// `handler` may be null. A response longer than `maxBytes` is read no further, and is a failure.
    explicit HttpHandler(std::shared_ptr<IRequestHandler> handler, std::chrono::milliseconds timeOut = TimeOut,
                         size_t maxBytes = engine::HttpRequest::kMaxResponseBytes)
        : m_handler(std::move(handler)), m_timeOut(timeOut), m_maxBytes(maxBytes) {}
    ~HttpHandler();

    /// Each is called at most once, by whichever request is the first to need it. A time-out is a failure too.
    void RequestCallBack(Action timeout, Action failed);
    /// Despite its name, a GET.
    void Post(const std::string& url);
    /// Uploads the files as a multipart form. Throws a `filesystem_error` when one cannot be opened.
    void Post(const std::string& url, const std::vector<std::string>& files);

private:
    void Send(engine::HttpRequest request);
    void ResponseCallBack(engine::HttpResponse result);
    void OnTimeOut();
    void CallOnce(Action& callback);

    const std::shared_ptr<IRequestHandler> m_handler;
    const std::chrono::milliseconds m_timeOut;
    const size_t m_maxBytes;
    std::stop_source m_abandon;

    std::mutex m_mutex; ///< Guards what follows.
    Action m_timeOutCallBack;
    Action m_failedCallBack;
    std::vector<std::future<void>> m_requests;
};

} // namespace game
