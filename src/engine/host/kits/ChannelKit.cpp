/*
 * Answers a channel call by its method name. Three queries get a fixed yes or no, and the other
 * calls go into the record and return an empty value. A login, a payment or a video also posts its
 * failure message to the channel's receiver object.
 */
#include "engine/host/kits/ChannelKit.h"

#include "engine/host/HostMessages.h"

namespace engine {
namespace {

/// The message that tells of a method's failure, or null for a method that is never answered.
const char* FailureMessageOf(std::string_view method) {
    if (method == "login" || method == "loginCustom" || method == "switchLogin")
        return "OnUserLoginFailed";
    if (method == "pay")
        return "OnPayFailure";
    return method == "PlayVideo" ? "OnVideoFailed" : nullptr;
}

} // namespace

Value CallDesktopChannel(const std::string& method, const std::vector<Value>& arguments) {
    // The queries return before the record is reached, so they leave no line in it.
    if (method == "isUserSDKInitialized")
        return true;
    if (method == "isSupportExit" || method == "isSupportLogout")
        return false;

    std::vector<KitValue> texts;
    for (const Value& argument : arguments)
        texts.emplace_back(argument.AsText());
    DesktopChannelRecord().Add(method, texts);
    if (const char* failure = FailureMessageOf(method))
        PostHostMessage(kChannelReceiverName, failure, "This device has no channel");
    return {};
}

KitRecord& DesktopChannelRecord() {
    static KitRecord record;
    return record;
}

} // namespace engine
