#pragma once

#include "framework/events/GameEvent.h"
#include "net/Packet.h"

namespace game {

/// A message from the server. Its key is the command id and its first parameter the `CSMsgResponse`.
///
///     {CSProtoExtension::GetProtocolID<CSResPay>(), {this, &PaySys::OnPay}}
///     if (const auto& pay = NetEvent::BodyOf(evt).Pay) ...
class NetEvent final : public EventRecord<NetEvent, GameEvent> {
public:
    NetEvent(int eventID, CSMsgResponse msg) : EventRecord(eventID, std::move(msg)) {}

    /// Throws for an event that carries no response.
    static const csproto::CSMsgResBody& BodyOf(const IEvent& evt) {
        return std::any_cast<const CSMsgResponse&>(evt.GetParam1()).Body;
    }
};

} // namespace game
