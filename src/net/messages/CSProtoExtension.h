#pragma once

#include "net/messages/Envelopes.h"

#include <typeindex>

namespace csproto {

/// Maps a message type to its command id.
struct CSProtoExtension {
    /// Gives the body a new, empty request of that type and returns its command id. For a type that is no request it
    /// returns -1 and leaves the body alone.
    static int Construct(CSMsgReqBody& body, std::type_index type);
    template <class TRequest>
    static int Construct(CSMsgReqBody& body) {
        return Construct(body, typeid(TRequest));
    }

    /// The event key of an answer or a notification; -1 for any other type.
    static int GetProtocolID(std::type_index type);
    template <class TResponse>
    static int GetProtocolID() {
        return GetProtocolID(typeid(TResponse));
    }
};

} // namespace csproto
