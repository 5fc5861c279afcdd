/*
 * Runs the blocking SendHttp on a worker thread while the routine looks once a frame for its
 * result.
 */
#include "engine/host/WebRequest.h"

#include <future>
#include <thread>

namespace engine {

Routine WebRequest::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    std::packaged_task<HttpResponse(std::stop_token)> exchange(
        [&request](std::stop_token stop) { return SendHttp(request, std::move(stop)); });
    std::future<HttpResponse> response = exchange.get_future();
    // Destroying a stopped routine destroys this thread object, which requests the stop and joins,
    // so `request` outlives its use by the worker.
    const std::jthread worker(std::move(exchange));
    do
        co_await NextFrame{};
    while (response.wait_for(std::chrono::seconds::zero()) != std::future_status::ready);
    done(response.get());
}

} // namespace engine
