#pragma once

#include <iosfwd>

namespace game {

/// Consumes the body of a response.
class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual void HandleStream(std::istream& stream) = 0;
};

} // namespace game
