/*
 * Puts a test's own packaged files and channel answers before those of the desktop host, which
 * still handles the paths and methods the test has not set.
 */
#include "support/ScriptedHost.h"

#include "engine/host/HostMessages.h"
#include "engine/host/kits/ChannelKit.h"

namespace support {

using namespace engine;

ScriptedHost& ScriptedHost::Install() {
    // The data path is read from the old host before the new one replaces it.
    Host::Install(std::make_unique<ScriptedHost>(Current().PersistentDataPath()));
    return static_cast<ScriptedHost&>(Current());
}

void ScriptedHost::SendFromChannel(std::string message, std::string text) {
    PostHostMessage(kChannelReceiverName, std::move(message), std::move(text));
}

std::unique_ptr<std::istream> ScriptedHost::OpenPackagedAsset(const std::string& path) {
    if (!packaged.contains(path))
        return DesktopHost::OpenPackagedAsset(path);
    // An entry without a value hides the desktop's file; an empty string is an empty file.
    return packaged[path] ? std::make_unique<std::istringstream>(*packaged[path]) : nullptr;
}

Value ScriptedHost::CallJava(const std::string& method, const std::vector<Value>& arguments) {
    if (!channel.contains(method))
        return DesktopHost::CallJava(method, arguments);
    return channel[method](arguments.empty() ? "" : arguments.front().AsText());
}

} // namespace support
