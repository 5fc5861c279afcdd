/*
 * Implements the host on a desktop with SDL, the XDG folders and OpenSSL. The constructor settles
 * where data, key and preferences lie, and later calls work from those paths. Rumble, the screen
 * saver and the browser are touched only while SDL's video subsystem is up, so the same object
 * also serves a run without a window.
 */
#include "engine/host/DesktopHost.h"

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/kits/ChannelKit.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/rand.h>

#include <fstream>

namespace engine {
namespace {

// The length of an AES-256 key, in bytes.
constexpr size_t kKeySize = 32;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// `chosen` if there is one, else the game's folder in one of the user's XDG folders.
std::filesystem::path Folder(const std::filesystem::path& chosen, const char* variable, const char* belowHome) {
    if (!chosen.empty())
        return chosen;
    // A relative path in the variable counts as unset, as the XDG specification demands, and an
    // unset one gives an empty path, which is not absolute either. With HOME=/home/u and no
    // XDG_DATA_HOME, the data folder becomes /home/u/.local/share/tovalund.
    const std::filesystem::path configured = Environment(variable);
    return (configured.is_absolute() ? configured : Environment("HOME") / std::filesystem::path(belowHome)) /
           "tovalund";
}

/// The first device that can rumble, or null.
SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

/// Without a window the game is being run by a script, which must not shake a gamepad or open a browser.
bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

/// Null where there is nothing that can shake.
SDL_Haptic* Rumble() {
    // Checked at every call and ahead of the static: a call without a window must not settle the
    // device, or a window opened later would never get its rumble.
    if (!HasWindow())
        return nullptr;
    static SDL_Haptic* const device = OpenRumble();
    return device;
}

} // namespace

// A given folder is shared by all three, so the key then lies in its keystore/secret.key.
// Constructing the preferences already reads their file.
DesktopHost::DesktopHost(const std::filesystem::path& dataFolder)
    : m_dataFolder(Folder(dataFolder, "XDG_DATA_HOME", ".local/share")),
      m_keyFile(Folder(dataFolder, "XDG_STATE_HOME", ".local/state") / "keystore" / "secret.key"),
      m_preferences(Folder(dataFolder, "XDG_CONFIG_HOME", ".config") / "preferences.json") {
    std::error_code reportedByWhoeverWrites;
    std::filesystem::create_directories(m_dataFolder, reportedByWhoeverWrites);
}

ESystemLanguage DesktopHost::SystemLanguage() const {
    // SDL returns the whole list as one allocation, so a single SDL_free releases it. Only the
    // first entry, the most preferred, is read, and no list at all counts as English.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locale && locale->language ? locale->language : "en";
    const std::string country = locale && locale->country ? locale->country : "";
    if (language == "zh" && country.empty())
        return ESystemLanguage::Chinese;
    if (language == "zh") {
        // Any other country gets the simplified script: zh with SG gives ChineseSimplified.
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? ESystemLanguage::ChineseTraditional : ESystemLanguage::ChineseSimplified;
    }
    if (language == "ja")
        return ESystemLanguage::Japanese;
    return language == "en" ? ESystemLanguage::English : ESystemLanguage::Other;
}

bool DesktopHost::IsOnLocalNetwork() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    // Loopback and modems have no neighbours to broadcast to.
    constexpr unsigned kLocal = IFF_RUNNING | IFF_BROADCAST;
    bool found = false;
    // Compares with the whole mask, because a nonzero test would also accept an interface with
    // just one of the flags, such as an Ethernet port without a cable.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        found |= (entry->ifa_flags & kLocal) == kLocal;
    freeifaddrs(interfaces);
    return found;
}

void DesktopHost::Vibrate(int milliseconds, int intensity) {
    // SDL takes the length unsigned, so a negative one would turn into weeks of shaking. Intensity
    // is scaled to SDL's range of 0 to 1: 40 plays as 0.4, and 150 as 1.
    if (milliseconds > 0 && Rumble())
        SDL_HapticRumblePlay(Rumble(), static_cast<float>(std::clamp(intensity, 0, 100)) / 100, milliseconds);
}

void DesktopHost::CancelVibration() {
    if (Rumble())
        SDL_HapticRumbleStop(Rumble());
}

void DesktopHost::KeepScreenAwake(bool awake) {
    if (HasWindow())
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        Log::Warning("Not opening \"" + url + "\": it is no web address");
    else if (HasWindow() && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

std::optional<std::string> DesktopHost::SecretKey() {
    if (std::optional<std::string> key = Files::Read(m_keyFile); key && key->size() == kKeySize)
        return key;
    std::string key(kKeySize, '\0');
    // The key is handed out only once it has been written. One that could not be kept would seal
    // texts that the next run cannot open.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1 ||
        Files::Replace(m_keyFile, key, Files::EAccess::OwnerOnly))
        return std::nullopt;
    return key;
}

std::unique_ptr<std::istream> DesktopHost::OpenPackagedAsset(const std::string& path) {
    const std::filesystem::path file = Resources::StreamingAssetsPath() / path;
    std::error_code ignored;
    // Tests `path` itself, since joining with an absolute path would drop the assets folder
    // altogether.
    if (!Files::StaysInside(path) || !std::filesystem::is_regular_file(file, ignored))
        return nullptr;
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
    return *stream ? std::move(stream) : nullptr;
}

Value DesktopHost::CallJava(const std::string& method, const std::vector<Value>& arguments) {
    return CallDesktopChannel(method, arguments);
}

} // namespace engine
