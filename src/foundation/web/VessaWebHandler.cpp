/*
 * Each public call caps the size of the answer and starts a routine that sends the request.
 * Download serves the two calls that report failure to their caller, Exchange the two that stay
 * silent unless the status is 200.
 */
#include "foundation/web/VessaWebHandler.h"

#include "engine/assets/AssetBundle.h"
#include "engine/host/WebRequest.h"
#include "foundation/logging/Debugger.h"

namespace game {

namespace {

HttpRequest Limited(HttpRequest request, size_t maxBytes) {
    request.maxResponseBytes = maxBytes;
    return request;
}

} // namespace

void VessaWebHandler::DownloadAssetBundle(const std::string& url, BundleCallback done, size_t maxBytes) {
    Debugger::Log("[VessaWebHandler]DownloadAssetBundle {0}", url);
    Download("Download assetbundle", Limited(HttpRequest::Get(url), maxBytes),
             [done = std::move(done)](bool, const std::optional<std::string>& body) {
                 // The flag of the transfer is ignored, since a failed one brings no body. Success
                 // means that a bundle came out: a body that yields an empty Ref is reported as
                 // false.
                 const Ref<AssetBundle> bundle = body ? AssetBundle::LoadFromMemory(*body) : Ref<AssetBundle>();
                 done(bool(bundle), bundle);
             });
}

void VessaWebHandler::GetContents(const std::string& url, BytesCallback done, size_t maxBytes) {
    Debugger::Log("[VessaWebHandler]GetContents {0}", url);
    Download("Get Contents", Limited(HttpRequest::Get(url), maxBytes), std::move(done));
}

void VessaWebHandler::Get(const std::string& url, TextCallback callback, size_t maxBytes) {
    Exchange("Get", Limited(HttpRequest::Get(url), maxBytes), std::move(callback));
}

void VessaWebHandler::Post(const std::string& url, const WebForm& form, TextCallback callback, size_t maxBytes) {
    Exchange("Post", Limited(HttpRequest::Post(url, form), maxBytes), std::move(callback));
}

// `what` is kept as a bare pointer until the response arrives, so it must be a string literal or
// live as long.
void VessaWebHandler::Download(const char* what, HttpRequest request, BytesCallback done) {
    StartRoutine(WebRequest::Send(std::move(request), [what, done = std::move(done)](HttpResponse response) {
        if (!response.Failed())
            return done(true, std::move(response.body));
        // The server was reached, but what it says is not for the reader.
        const bool answered = response.networkError.empty() || response.tooLong;
        Debugger::LogError("[VessaWebHandler]{0} HTTP Errors: {1}", what,
                           answered ? response.Error() : "network error");
        done(false, std::nullopt);
    }));
}

void VessaWebHandler::Exchange(const char* what, HttpRequest request, TextCallback callback) {
    // Logged before the request is moved away on the next statement.
    Debugger::Log("[VessaWebHandler]{0} {1}", what, request.url);
    StartRoutine(WebRequest::Send(std::move(request), [what, callback = std::move(callback)](HttpResponse response) {
        // The callback never receives false. A response that has not failed but carries another
        // status, such as 204, ends with neither a log entry nor a call.
        if (response.Failed())
            Debugger::LogError("[VessaWebHandler]{0} HTTP Errors:{1}", what, response.Error());
        else if (response.status == 200)
            callback(true, response.body);
    }));
}

} // namespace game
