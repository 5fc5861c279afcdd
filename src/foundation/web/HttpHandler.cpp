/*
 * Each request runs on its own thread through std::async, and its result goes to the failure
 * callbacks or, as a stream, to the handler. The threads use this object, so Send keeps their
 * futures and the destructor waits for them. The mutex covers the callbacks and the futures, and
 * is released before anything is called or waited for.
 */
#include "foundation/web/HttpHandler.h"

#include "foundation/files/FileEx.h"
#include "foundation/helpers/DateTime.h"
#include "foundation/logging/Debugger.h"

#include <sstream>

namespace game {
namespace {

/// The local time in tenths of a microsecond since the year 1.
int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(LocalNow() - local_days{1y / 1 / 1}).count();
}

/// So that a file's name can end neither its quotes nor its header line.
std::string EscapedFileName(std::string_view name) {
    // For example, a"b becomes a%22b, and a line feed becomes %0A.
    std::string escaped;
    for (const char c : name)
        escaped += c == '"' || c == '\r' || c == '\n' ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
    return escaped;
}

// Holds all files in memory at once. A file that cannot be opened throws here, on the caller's
// thread, before anything is sent.
std::string MultipartBody(const std::vector<std::string>& files, const std::string& boundary) {
    std::string body;
    for (const std::string& file : files) {
        body += Format("\r\n--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
                       "Content-Type: application/octet-stream\r\n\r\n",
                       boundary, EscapedFileName(file));
        body += FileEx::ReadToEnd(*FileEx::OpenRead(file));
    }
    return body + "\r\n--" + boundary + "--";
}

bool IsOver(const std::future<void>& request) {
    return request.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

} // namespace

HttpHandler::~HttpHandler() {
    // The stop is requested under the lock, so a concurrent Send has either stored its future
    // already or gives up. The lock goes before the wait because a request may still need it in
    // CallOnce.
    std::unique_lock lock(m_mutex);
    m_abandon.request_stop();
    const auto requests = std::move(m_requests);
    lock.unlock();
    for (const std::future<void>& request : requests)
        request.wait();
}

void HttpHandler::RequestCallBack(Action timeout, Action failed) {
    const std::lock_guard lock(m_mutex);
    m_timeOutCallBack = std::move(timeout);
    m_failedCallBack = std::move(failed);
}

void HttpHandler::Post(const std::string& url) {
    Send({.url = url, .http10 = HasScheme(url, "https")});
}

void HttpHandler::Post(const std::string& url, const std::vector<std::string>& files) {
    const std::string boundary = fmt::format("----------------------------{:x}", TickCount());
    Send({.url = url,
          .body = MultipartBody(files, boundary),
          .contentType = "multipart/form-data; boundary=" + boundary});
}

void HttpHandler::Send(HttpRequest request) {
    // The time-out counts silence, not the whole exchange, so an upload or an answer that keeps moving goes on.
    request.silenceLimit = m_timeOut;
    request.maxResponseBytes = m_maxBytes;
    const std::lock_guard lock(m_mutex);
    if (m_abandon.stop_requested())
        return;
    // The future of a std::async call blocks in its destructor until the thread ends, so only
    // finished ones are dropped here.
    std::erase_if(m_requests, IsOver);
    m_requests.push_back(std::async(std::launch::async, [this, request = std::move(request)] {
        Guarded([&] { ResponseCallBack(SendHttp(request, m_abandon.get_token())); });
    }));
}

void HttpHandler::ResponseCallBack(HttpResponse result) {
    if (m_abandon.stop_requested())
        return;
    // A time-out runs its own callback first, then the one for failures.
    if (result.timedOut)
        OnTimeOut();
    if (result.Failed()) {
        CallOnce(m_failedCallBack);
        Debugger::Log("ResponseCallBack Exception raised! {0}", result.Error());
    } else if (m_handler) {
        std::istringstream stream(std::move(result.body));
        m_handler->HandleStream(stream);
    }
}

void HttpHandler::OnTimeOut() {
    Debugger::Log("服务器请求超时!");
    CallOnce(m_timeOutCallBack);
}

void HttpHandler::CallOnce(Action& callback) {
    // Taking the callback under the lock lets only one of several failing requests have it.
    // Calling it unlocked lets it use RequestCallBack or Post, which lock the same mutex.
    std::unique_lock lock(m_mutex);
    const Action taken = std::exchange(callback, nullptr);
    lock.unlock();
    if (taken)
        taken();
}

} // namespace game
