#include "engine/host/Host.h"

namespace engine {
namespace {

/// Never freed, because the destructors of statics may still ask for the host.
std::unique_ptr<Host>& Installed() {
    static auto& host = *new std::unique_ptr<Host>;
    return host;
}

} // namespace

Host& Host::Current() {
    if (!Installed())
        throw std::logic_error("the engine has not been started");
    return *Installed();
}

void Host::Install(std::unique_ptr<Host> host) {
    Installed() = std::move(host);
}

} // namespace engine
