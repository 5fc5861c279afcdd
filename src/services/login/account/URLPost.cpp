#include "services/login/account/URLPost.h"

#include "engine/host/WebRequest.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"

namespace game {

void URLPost::Post(const std::string& url, const WebForm& form, Callback callback, size_t maxBytes) {
    HandleReq(url, form, std::move(callback), nullptr, maxBytes);
}

void URLPost::Post(const std::string& url, Callback callback, size_t maxBytes) {
    Send(HttpRequest::Get(url), maxBytes, std::move(callback), nullptr);
}

void URLPost::Post(const std::string& url, const std::map<std::string, std::string>& fields, Callback callback,
                   size_t maxBytes) {
    Post(url, WebForm(fields.begin(), fields.end()), std::move(callback), maxBytes);
}

void URLPost::HandleReq(const std::string& url, const WebForm& form, Callback success, Callback failed,
                        size_t maxBytes) {
    Send(HttpRequest::Post(url, form), maxBytes, std::move(success), std::move(failed));
}

void URLPost::Send(HttpRequest request, size_t maxBytes, Callback success, Callback failed) {
    request.maxResponseBytes = maxBytes;
    StartRoutine(WebRequest::Send(std::move(request), [success, failed](const HttpResponse& response) {
        if (!response.Failed())
            return CallIfSet(success, response.body);
        Debugger::LogError("[Request]HTTP Errors:{0}", response.Error());
        CallIfSet(failed, response.Error());
    }));
}

} // namespace game
