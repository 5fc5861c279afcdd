#include "foundation/Deployment.h"

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/formats/Json.h"
#include "foundation/logging/Debugger.h"

namespace game {
namespace {

constexpr std::string_view kFileName = "deployment.json";

Deployment Load() {
    try {
        return Deployment::Parse(Files::Read(Resources::StreamingAssetsPath() / kFileName).value_or(""));
    } catch (const std::exception&) {
        // The reader's own message would quote the text around the fault, which may be a key.
        Debugger::LogError("[Deployment] {0} is missing or damaged", kFileName);
        return {};
    }
}

} // namespace

const Deployment& Deployment::Get() {
    static const Deployment deployment = Load();
    return deployment;
}

Deployment Deployment::Parse(std::string_view json) {
    return Read<Deployment>(ParseJson(json));
}

} // namespace game
