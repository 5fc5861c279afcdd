#include "services/login/LoginNotice.h"

#include "engine/host/Host.h"

namespace game {

bool LoginNotice::IsShow() const {
    constexpr std::string_view kShownVersionKey = "login_notice_version";
    engine::Preferences& prefs = engine::Host::Current().Prefs();
    if (Version.empty() || Version == prefs.GetString(kShownVersionKey))
        return false;
    prefs.SetString(kShownVersionKey, Version);
    return true;
}

} // namespace game
