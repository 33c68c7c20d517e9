/*
 * Runs each request on a thread of its own, which posts the reply back to the main thread for Land
 * to complete.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Transfer.h"

namespace kelvaro {

void HttpClient::Post(HttpRequest request, Completion done) {
  PrepareTransfers();
  HttpClient& client = World::Use<HttpClient>();
  const int flight = ++client._lastFlight;
  auto work = [flight, request = std::move(request), main = World::MainThread()](const std::stop_token& stop) mutable {
    const HttpResponse response = Transfer(request, stop);
    main->Post([flight, request, response] { World::Use<HttpClient>().Land(flight, request, response); });
  };
  client._flights[flight] = {std::move(done), std::jthread(std::move(work))};
}

void HttpClient::Land(int flight, const HttpRequest& request, const HttpResponse& response) {
  // Taken out first, because erasing the flight destroys it and joins its worker, which has
  // already posted its reply.
  const Completion done = std::move(_flights.at(flight).Done);
  _flights.erase(flight);
  done(request, response);
}

}  // namespace kelvaro
