#pragma once

#include "engine/host/Http.h"
#include "foundation/VessaSingleton.h"

namespace engine {
class AssetBundle;
}

namespace game {

/// Web requests that return at once and call back in a later frame. An answer longer than `maxBytes` is read no
/// further, and fails.
class VessaWebHandler : public VessaSingleton<VessaWebHandler> {
public:
    using BundleCallback = std::function<void(bool success, Ref<AssetBundle> bundle)>;
    using BytesCallback = std::function<void(bool success, const std::optional<std::string>& body)>;
    using TextCallback = std::function<void(bool success, const std::string& body)>;

    /// These two always call back. An error page is a failure.
    void DownloadAssetBundle(const std::string& url, BundleCallback done,
                             size_t maxBytes = HttpRequest::kMaxResponseBytes);
    void GetContents(const std::string& url, BytesCallback done, size_t maxBytes = HttpRequest::kMaxResponseBytes);

    /// These two call back only for the status 200.
    void Get(const std::string& url, TextCallback callback, size_t maxBytes = HttpRequest::kMaxResponseBytes);
    void Post(const std::string& url, const WebForm& form, TextCallback callback,
              size_t maxBytes = HttpRequest::kMaxResponseBytes);

private:
    void Download(const char* what, HttpRequest request, BytesCallback done);
    void Exchange(const char* what, HttpRequest request, TextCallback callback);
};

} // namespace game
