/*
 * Stands in for the four analytics services by turning their calls into lines of one shared
 * record. Each service picks the values worth keeping and hands them to Keep, which adds a line
 * under the service's prefix. Two queries, DeviceId and IsStarted, answer directly and leave no
 * line. The record has no lock, so calls must come from one thread at a time.
 */
#include "engine/host/kits/AnalyticsKits.h"

#include <array>

namespace engine {
namespace {

void Keep(std::string_view operation, const std::vector<KitValue>& arguments = {},
          const KitParameters& parameters = {}) {
    DesktopAnalyticsRecord().Add(operation, arguments, parameters);
}

// An absent value still takes its place among the arguments, as an empty text: SetUser without an
// id gives `progress.SetUser()`.
template <class T>
KitValue OrNothing(const std::optional<T>& value) {
    return value ? KitValue{*value} : KitValue{};
}

// The overrides are private here, as in the other three classes, so callers reach them through the
// interface.
class DesktopAccountAnalytics final : public IAccountAnalytics {
    // The first argument, the app key, is left unnamed and does not reach the record.
    void Start(const std::string&, const std::string& channel) override { Keep("account.Start", {channel}); }
    std::string DeviceId() override { return "desktop"; }
    void ReportAccount(const Account& a) override {
        Keep("account.ReportAccount", {a.id, a.type, a.name, a.age, a.level, a.gender, a.gameServer});
    }
    void ChargeRequested(const Charge& c) override {
        Keep("account.ChargeRequested", {c.orderId, c.productId, c.price, c.currency, c.virtualAmount, c.paymentType});
    }
    void ChargeSucceeded(const std::string& orderId) override { Keep("account.ChargeSucceeded", {orderId}); }
    void CurrencyGiven(double amount, const std::string& reason) override {
        Keep("account.CurrencyGiven", {amount, reason});
    }
    void ItemBought(const std::string& item, int count, double price) override {
        Keep("account.ItemBought", {item, count, price});
    }
    void ItemUsed(const std::string& item, int count) override { Keep("account.ItemUsed", {item, count}); }
    void MissionBegun(const std::string& mission) override { Keep("account.MissionBegun", {mission}); }
    void MissionCompleted(const std::string& mission) override { Keep("account.MissionCompleted", {mission}); }
    void MissionFailed(const std::string& mission, const std::string& cause) override {
        Keep("account.MissionFailed", {mission, cause});
    }
    void Event(const std::string& name, const KitParameters& parameters) override {
        Keep("account.Event", {name}, parameters);
    }
};

class DesktopProgressAnalytics final : public IProgressAnalytics {
    void Start() override { Keep("progress.Start"); }
    void SetUser(const std::optional<std::string>& id) override { Keep("progress.SetUser", {OrNothing(id)}); }
    // The float is held as a double, since KitValue has no float and a conversion to int would
    // narrow.
    void Design(const std::string& name, float value) override { Keep("progress.Design", {name, value}); }
    void Progression(EProgression status, const std::string& stage, std::optional<int> score) override {
        // The score is a named parameter and is left out when there is none: Complete for stage
        // "A" with score 3 gives `progress.Progression(Complete, A, score=3)`, without a score
        // `progress.Progression(Complete, A)`.
        Keep("progress.Progression", {status == EProgression::Start ? "Start" : "Complete", stage},
             score ? KitParameters{{"score", *score}} : KitParameters{});
    }
    void Resource(EFlow flow, const std::string& currency, int amount, const std::string& itemType,
                  const std::string& itemId) override {
        Keep("progress.Resource", {flow == EFlow::Source ? "Source" : "Sink", currency, amount, itemType, itemId});
    }
    void RewardedVideo(EAdAction action, const std::string& network, const std::string& placement) override {
        // The names stand in the order of EAdAction, whose value is the index: Clicked is 3 and
        // picks the fourth. A new action needs its name at the same place, or at() throws
        // std::out_of_range.
        constexpr std::array names{"Show", "RewardReceived", "FailedShow", "Clicked"};
        Keep("progress.RewardedVideo", {names.at(static_cast<size_t>(action)), network, placement});
    }
};

class DesktopAttribution final : public IAttribution {
    void Start(const Options& options) override { Keep("attribution.Start", {options.appId, options.callbackObject}); }
    void Event(const std::string& name, const Texts& parameters) override {
        // Builds the parameters pair by pair from the two iterators, each text becoming a
        // KitValue, in the same order.
        Keep("attribution.Event", {name}, {parameters.begin(), parameters.end()});
    }
};

class DesktopSocialEvents final : public ISocialEvents {
    bool IsStarted() const override { return m_isStarted; }
    void Start(const Options& options, std::function<void()> onStarted) override {
        Keep("social.Start", {options.locale});
        // Set before the callback runs, so that a callback that asks IsStarted hears true. The
        // callback runs inside Start, before it returns, and must hold a function.
        m_isStarted = true;
        onStarted();
    }
    void AppActivated() override { Keep("social.AppActivated"); }
    void Purchase(double price, const std::string& currency, const KitParameters& parameters) override {
        Keep("social.Purchase", {price, currency}, parameters);
    }
    void Event(const std::string& name, std::optional<float> value, const KitParameters& parameters) override {
        std::vector<KitValue> arguments{name};
        // Unlike OrNothing, an absent value takes no place: the line goes from the name straight
        // to the parameters.
        if (value)
            arguments.emplace_back(*value);
        Keep("social.Event", arguments, parameters);
    }

    bool m_isStarted = false;
};

} // namespace

AnalyticsKits& AnalyticsKits::OfPlatform() {
    static DesktopAccountAnalytics account;
    static DesktopProgressAnalytics progress;
    static DesktopAttribution attribution;
    static DesktopSocialEvents social;
    // Holds references to the four statics above, so they must be made before it and last as long.
    // All are made at the first call.
    static AnalyticsKits kits{account, progress, attribution, social};
    return kits;
}

KitRecord& DesktopAnalyticsRecord() {
    static KitRecord record;
    return record;
}

} // namespace engine
