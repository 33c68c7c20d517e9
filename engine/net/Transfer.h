// One blocking exchange with a server, for a worker thread.
#pragma once

#include <stop_token>

#include "engine/net/HttpClient.h"

namespace kelvaro {

/// Call it on the main thread before any transfer.
void PrepareTransfers();

/// Posts the request and sets its `State`. Returns at once when `stop` is requested.
HttpResponse Transfer(HttpRequest& request, const std::stop_token& stop);

}  // namespace kelvaro
