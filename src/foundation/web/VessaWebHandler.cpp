#include "foundation/web/VessaWebHandler.h"

#include "engine/assets/AssetBundle.h"
#include "engine/host/WebRequest.h"
#include "foundation/logging/Debugger.h"

namespace game {

void VessaWebHandler::DownloadAssetBundle(const std::string& url, BundleCallback done) {
    Debugger::Log("[VessaWebHandler]DownloadAssetBundle {0}", url);
    Download("Download assetbundle", url, [done = std::move(done)](bool, const std::optional<std::string>& body) {
        const Ref<AssetBundle> bundle = body ? AssetBundle::LoadFromMemory(*body) : Ref<AssetBundle>();
        done(bool(bundle), bundle);
    });
}

void VessaWebHandler::GetContents(const std::string& url, BytesCallback done) {
    Debugger::Log("[VessaWebHandler]GetContents {0}", url);
    Download("Get Contents", url, std::move(done));
}

void VessaWebHandler::Get(const std::string& url, TextCallback callback) {
    Exchange("Get", HttpRequest::Get(url), std::move(callback));
}

void VessaWebHandler::Post(const std::string& url, const WebForm& form, TextCallback callback) {
    Exchange("Post", HttpRequest::Post(url, form), std::move(callback));
}

void VessaWebHandler::Download(const char* what, const std::string& url, BytesCallback done) {
    StartRoutine(WebRequest::Send(HttpRequest::Get(url), [what, done = std::move(done)](HttpResponse response) {
        if (!response.Failed())
            return done(true, std::move(response.body));
        Debugger::LogError("[VessaWebHandler]{0} HTTP Errors: {1}", what,
                           response.networkError.empty() ? response.Error() : "network error");
        done(false, std::nullopt);
    }));
}

void VessaWebHandler::Exchange(const char* what, HttpRequest request, TextCallback callback) {
    Debugger::Log("[VessaWebHandler]{0} {1}", what, request.url);
    StartRoutine(WebRequest::Send(std::move(request), [what, callback = std::move(callback)](HttpResponse response) {
        if (response.Failed())
            Debugger::LogError("[VessaWebHandler]{0} HTTP Errors:{1}", what, response.Error());
        else if (response.status == 200)
            callback(true, response.body);
    }));
}

} // namespace game
