#pragma once

#include "engine/host/Http.h"
#include "foundation/VessaSingleton.h"

#include <map>

namespace game {

/// Sends the requests of the account service. A callback gets the reply in a later frame; a failure is logged. A reply
/// longer than `maxBytes` is read no further, and is a failure.
class URLPost : public VessaSingleton<URLPost> {
public:
    using Callback = std::function<void(const std::string& text)>;
    static constexpr size_t kMaxBytes = HttpRequest::kMaxResponseBytes;

    void Post(const std::string& url, const WebForm& form, Callback callback, size_t maxBytes = kMaxBytes);
    /// A GET.
    void Post(const std::string& url, Callback callback, size_t maxBytes = kMaxBytes);
    void Post(const std::string& url, const std::map<std::string, std::string>& fields, Callback callback,
              size_t maxBytes = kMaxBytes);
    /// The only one that tells its caller of a failure: `failed` gets the error's text.
    void HandleReq(const std::string& url, const WebForm& form, Callback success, Callback failed,
                   size_t maxBytes = kMaxBytes);

private:
    void Send(HttpRequest request, size_t maxBytes, Callback success, Callback failed);
};

} // namespace game
