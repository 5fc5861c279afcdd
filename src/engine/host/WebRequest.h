#pragma once

#include "engine/core/Routine.h"
#include "engine/host/Http.h"

namespace engine::WebRequest {

/// Sends `request` on a thread of its own and, in a later frame, passes the answer to `done`.
/// A routine that is stopped abandons the request.
Routine Send(HttpRequest request, std::function<void(HttpResponse)> done);

} // namespace engine::WebRequest
