#pragma once

// The four analytics services, as far as the game uses them. None of them reports a failure back.

#include "engine/host/kits/KitRecord.h"

#include <functional>
#include <optional>

namespace engine {

/// Game analytics that follows one account: its payments, its economy, its missions.
class IAccountAnalytics {
public:
    struct Account {
        std::string id;
        int type = 0;
        std::string name;
        int age = 0;
        int level = 0;
        std::string gender = "Unknown";
        std::string gameServer;
    };
    struct Charge {
        std::string orderId;
        std::string productId;
        double price = 0;
        std::string currency;
        double virtualAmount = 0;
        std::string paymentType;
    };

    virtual ~IAccountAnalytics() = default;
    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual std::string DeviceId() = 0;
    /// Also when a detail of the current account changes.
    virtual void ReportAccount(const Account& account) = 0;
    virtual void ChargeRequested(const Charge& charge) = 0;
    virtual void ChargeSucceeded(const std::string& orderId) = 0;
    virtual void CurrencyGiven(double amount, const std::string& reason) = 0;
    virtual void ItemBought(const std::string& item, int count, double price) = 0;
    virtual void ItemUsed(const std::string& item, int count) = 0;
    virtual void MissionBegun(const std::string& mission) = 0;
    virtual void MissionCompleted(const std::string& mission) = 0;
    virtual void MissionFailed(const std::string& mission, const std::string& cause) = 0;
    virtual void Event(const std::string& name, const KitParameters& parameters) = 0;
};

/// Game analytics that sorts its events into kinds: design, progression, resources and ads.
class IProgressAnalytics {
public:
    enum class EProgression { Start, Complete };
    enum class EFlow { Source, Sink };
    enum class EAdAction { Show, RewardReceived, FailedShow, Clicked };

    virtual ~IProgressAnalytics() = default;
    virtual void Start() = 0;
    virtual void SetUser(const std::optional<std::string>& id) = 0;
    virtual void Design(const std::string& name, float value) = 0;
    virtual void Progression(EProgression status, const std::string& stage, std::optional<int> score) = 0;
    virtual void Resource(EFlow flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void RewardedVideo(EAdAction action, const std::string& network, const std::string& placement) = 0;
};

/// Tells which campaign an install came from, and what its players go on to do.
class IAttribution {
public:
    struct Options {
        std::string developerKey;
        std::string appId;
        std::string callbackObject; ///< The scene object that receives the service's messages.
        bool debug = false;
    };
    using Texts = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;
    virtual void Start(const Options& options) = 0;
    virtual void Event(const std::string& name, const Texts& parameters) = 0;
};

/// A social network's record of what happens in the app.
class ISocialEvents {
public:
    struct Options {
        std::string appId;
        std::string locale;
        bool cookie = false;
        bool logging = false;
        bool status = false;
        bool pageMarkup = false;
        bool frictionlessRequests = false;
    };

    virtual ~ISocialEvents() = default;
    virtual bool IsStarted() const = 0;
    virtual void Start(const Options& options, std::function<void()> onStarted) = 0;
    virtual void AppActivated() = 0;
    virtual void Purchase(double price, const std::string& currency, const KitParameters& parameters) = 0;
    virtual void Event(const std::string& name, std::optional<float> value, const KitParameters& parameters) = 0;
};

/// The services of this platform.
struct AnalyticsKits {
    IAccountAnalytics& account;
    IProgressAnalytics& progress;
    IAttribution& attribution;
    ISocialEvents& social;

    static AnalyticsKits& OfPlatform();
};

/// What the desktop's services were given, in one order across all four, each line led by its service's member name.
/// Keys and ids are not kept.
KitRecord& DesktopAnalyticsRecord();

} // namespace engine
