#include "net/messages/CSProtoExtension.h"

#include "data/wire/Codec.h"

#include <unordered_map>

namespace csproto {
namespace {

using CommandIds = std::unordered_map<std::type_index, int>;

template <class TEnvelope>
int CommandIdIn(std::type_index type) {
    static const CommandIds ids = [] {
        CommandIds found;
        TEnvelope envelope;
        game::wire::ForEachField(envelope, [&]<class T>(uint32_t number, std::optional<T>&) {
            found[typeid(T)] = static_cast<int>(number);
        });
        return found;
    }();
    const auto id = ids.find(type);
    return id == ids.end() ? -1 : id->second;
}

} // namespace

int CSProtoExtension::Construct(CSMsgReqBody& body, std::type_index type) {
    const int id = CommandIdIn<CSMsgReqBody>(type);
    game::wire::ForEachField(body, [&](uint32_t number, auto& member) {
        if (static_cast<int>(number) == id)
            member.emplace();
    });
    return id;
}

int CSProtoExtension::GetProtocolID(std::type_index type) {
    return CommandIdIn<CSMsgResBody>(type);
}

} // namespace csproto
