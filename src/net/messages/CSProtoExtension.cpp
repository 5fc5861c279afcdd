/*
 * Finds the command id of a message type in two tables, one for each envelope. Each table is built
 * on first use by walking the envelope's fields, so a member added there with its number needs no
 * entry here.
 */
#include "net/messages/CSProtoExtension.h"

#include "data/wire/Codec.h"

#include <unordered_map>

namespace csproto {
namespace {

using CommandIds = std::unordered_map<std::type_index, int>;

template <class TEnvelope>
CommandIds CommandIdsOf() {
    CommandIds found;
    TEnvelope envelope;
    game::wire::ForEachField(
        envelope, [&]<class T>(uint32_t number, std::optional<T>&) { found[typeid(T)] = static_cast<int>(number); });
    return found;
}

/// Request type to command id.
const CommandIds& g_reqBodyMap() {
    static const CommandIds ids = CommandIdsOf<CSMsgReqBody>();
    return ids;
}

/// Answer or notification type to command id.
const CommandIds& g_resBodyMap() {
    static const CommandIds ids = CommandIdsOf<CSMsgResBody>();
    return ids;
}

int CommandIdIn(const CommandIds& ids, std::type_index type) {
    const auto id = ids.find(type);
    return id == ids.end() ? -1 : id->second;
}

} // namespace

int CSProtoExtension::Construct(CSMsgReqBody& body, std::type_index type) {
    const int id = CommandIdIn(g_reqBodyMap(), type);
    game::wire::ForEachField(body, [&](uint32_t number, auto& member) {
        // Replaces a request of that type already in the body, but leaves other members set, so
        // pass a fresh body.
        if (static_cast<int>(number) == id)
            member.emplace();
    });
    return id;
}

int CSProtoExtension::GetProtocolID(std::type_index type) {
    return CommandIdIn(g_resBodyMap(), type);
}

} // namespace csproto
