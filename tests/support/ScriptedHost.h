#pragma once

#include "engine/host/DesktopHost.h"

#include <map>

namespace support {

/// The desktop, with packaged files and answers of the channel that a test chooses.
class ScriptedHost : public engine::DesktopHost {
public:
    using DesktopHost::DesktopHost;

    /// Takes the place of the current host, in the same data folder.
    static ScriptedHost& Install();
    /// Has the channel send a message, which arrives in the next frame.
    static void SendFromChannel(std::string message, std::string text = {});

    std::unique_ptr<std::istream> OpenPackagedAsset(const std::string& path) override;
    engine::Value CallJava(const std::string& method, const std::vector<engine::Value>& arguments) override;
    void OpenUrl(const std::string& url) override { openedUrl = url; }

    /// By path; one without bytes is missing.
    std::map<std::string, std::optional<std::string>> packaged;
    /// By method. These calls do not reach the desktop's channel, nor its record.
    std::map<std::string, std::function<engine::Value(const std::string& argument)>> channel;
    std::string openedUrl;
};

} // namespace support
