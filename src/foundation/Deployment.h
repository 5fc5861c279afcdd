#pragma once

#include <boost/describe.hpp>

#include <map>
#include <string>
#include <string_view>

namespace game {

/// The addresses, ids and keys that differ from one release of the game to another: "deployment.json" among the
/// streaming assets, with one key for each field. None of them belongs in a log line.
struct Deployment {
    std::string gameServerKey; ///< 13 characters.
    std::string devServerAddress;

    std::map<std::string, std::string> appKeys; ///< For the account service, by `APP_ID` name.
    std::string guestPassword;                  ///< 6 digits.
    std::string saveDataPassword;               ///< Used only with the enciphering of saves switched on.
    std::string rsaPublicKey;                   ///< As `RSATool` takes it.

    std::string crashReportId;       ///< 10 characters.
    std::string accountAnalyticsKey; ///< 32 hexadecimal digits.
    std::string attributionKey;      ///< 22 letters and digits.
    std::string attributionCallbackObject;
    std::string socialAppId; ///< 15 digits.

    std::string unionAppId;          ///< 7 digits.
    std::string unionRewardId;       ///< 9 digits.
    std::string yomobAppId;          ///< 20 letters and digits.
    std::string yomobRewardId;       ///< 19 letters.
    std::string yomobInterstitialId; ///< 19 letters.
    std::string vessaGameId;         ///< 7 digits.

    /// Read on first use. A file that is missing or damaged is logged, and leaves every value empty.
    static const Deployment& Get();
    /// A key that is absent leaves its field empty; one that is unknown throws a `ContentError`.
    static Deployment Parse(std::string_view json);
};
BOOST_DESCRIBE_STRUCT(Deployment, (),
                      (gameServerKey, devServerAddress, appKeys, guestPassword, saveDataPassword, rsaPublicKey,
                       crashReportId, accountAnalyticsKey, attributionKey, attributionCallbackObject, socialAppId,
                       unionAppId, unionRewardId, yomobAppId, yomobRewardId, yomobInterstitialId, vessaGameId))

} // namespace game
