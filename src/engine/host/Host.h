#pragma once

#include "engine/host/Preferences.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace engine {

enum class ESystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Other };

/// The device that the game runs on.
class Host {
public:
    virtual ~Host() = default;

    /// The host of this run. Throws before the engine has been started.
    static Host& Current();
    static void Install(std::unique_ptr<Host> host);

    /// Where saves and the log go. It may be impossible to write there.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    /// False on a device that lets a game keep nothing but preferences.
    virtual bool HasFiles() const { return true; }
    virtual Preferences& Prefs() = 0;
    virtual ESystemLanguage SystemLanguage() const = 0;
    /// By Wi-Fi or cable, as opposed to a mobile network or none.
    virtual bool IsOnLocalNetwork() const = 0;

    /// `intensity` runs from 0 to 100.
    virtual void Vibrate(int milliseconds, int intensity) = 0;
    virtual void CancelVibration() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Shows an http or https address in the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// The key store: 32 secret bytes that stay the same for this user. Nothing when they cannot be kept.
    virtual std::optional<std::string> SecretKey() = 0;

    /// A file packaged with the game, by its path among the streaming assets; null when there is none.
    virtual std::unique_ptr<std::istream> OpenPackagedAsset(const std::string& path) = 0;

    /// Calls a method of the phone's current activity. Null when it returns nothing; throws when it fails.
    virtual Value CallJava(const std::string& method, const std::vector<Value>& arguments) = 0;
};

} // namespace engine
