#pragma once

// The distribution channel's login and payment SDK. It is called by method name through `Host::CallJava`, and answers
// with host messages.

#include "engine/core/Value.h"
#include "engine/host/kits/KitRecord.h"

namespace engine {

/// The scene object that the channel sends its messages to.
inline constexpr const char* kChannelReceiverName = "(vormisdk_callback)";

/// The desktop has no channel: it reports itself initialised, and answers a login, a payment or a video with the
/// message of its failure.
Value CallDesktopChannel(const std::string& method, const std::vector<Value>& arguments);
KitRecord& DesktopChannelRecord();

} // namespace engine
