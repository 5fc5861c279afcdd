#pragma once

#include "engine/host/Host.h"

namespace engine {

/// A Linux desktop. Tests derive from it to watch or script single operations.
class DesktopHost : public Host {
public:
    /// Without `dataFolder`, files go to the XDG folders under "tovalund".
    explicit DesktopHost(const std::filesystem::path& dataFolder = {});

    std::filesystem::path PersistentDataPath() const override { return m_dataFolder; }
    Preferences& Prefs() override { return m_preferences; }
    ESystemLanguage SystemLanguage() const override;
    bool IsOnLocalNetwork() const override;
    void Vibrate(int milliseconds, int intensity) override;
    void CancelVibration() override;
    void KeepScreenAwake(bool awake) override;
    void OpenUrl(const std::string& url) override;
    std::optional<std::string> SecretKey() override;
    std::unique_ptr<std::istream> OpenPackagedAsset(const std::string& path) override;
    Value CallJava(const std::string& method, const std::vector<Value>& arguments) override;

private:
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_keyFile;
    Preferences m_preferences;
};

} // namespace engine
