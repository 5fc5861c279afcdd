#pragma once

#include "engine/host/Http.h"
#include "foundation/VessaSingleton.h"

#include <map>

namespace game {

/// Sends the requests of the account service. A callback gets the reply in a later frame; a failure is logged.
class URLPost : public VessaSingleton<URLPost> {
public:
    using Callback = std::function<void(const std::string& text)>;

    void Post(const std::string& url, const WebForm& form, Callback callback);
    /// A GET.
    void Post(const std::string& url, Callback callback);
    void Post(const std::string& url, const std::map<std::string, std::string>& fields, Callback callback);
    /// The only one that tells its caller of a failure: `failed` gets the error's text.
    void HandleReq(const std::string& url, const WebForm& form, Callback success, Callback failed);

private:
    void Send(HttpRequest request, Callback success, Callback failed);
};

} // namespace game
