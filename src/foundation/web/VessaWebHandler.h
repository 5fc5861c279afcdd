#pragma once

#include "engine/host/Http.h"
#include "foundation/VessaSingleton.h"

namespace engine {
class AssetBundle;
}

namespace game {

/// Web requests that return at once and call back in a later frame.
class VessaWebHandler : public VessaSingleton<VessaWebHandler> {
public:
    using BundleCallback = std::function<void(bool success, Ref<AssetBundle> bundle)>;
    using BytesCallback = std::function<void(bool success, const std::optional<std::string>& body)>;
    using TextCallback = std::function<void(bool success, const std::string& body)>;

    /// These two always call back. An error page is a failure.
    void DownloadAssetBundle(const std::string& url, BundleCallback done);
    void GetContents(const std::string& url, BytesCallback done);

    /// These two call back only for the status 200.
    void Get(const std::string& url, TextCallback callback);
    void Post(const std::string& url, const WebForm& form, TextCallback callback);

private:
    void Download(const char* what, const std::string& url, BytesCallback done);
    void Exchange(const char* what, HttpRequest request, TextCallback callback);
};

} // namespace game
