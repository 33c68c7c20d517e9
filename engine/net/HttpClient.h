// HTTPS requests that run off the main thread and complete on it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace kelvaro {

struct HttpRequest {
  enum class Outcome { Pending, Finished, Failed, TimedOut };

  /// Only "https" is spoken, with the certificate and the host name verified. Redirects are not followed.
  std::string Url;
  /// Each as "Name: value".
  std::vector<std::string> Headers;
  std::string Body;
  /// The authorities to trust in place of the system's.
  std::filesystem::path CaFile;
  float TimeoutSeconds = 15;
  /// A longer reply fails the request.
  std::size_t MaxReplyBytes = 64 * 1024;
  Outcome State = Outcome::Pending;
};

struct HttpResponse {
  int Status = 0;
  std::string Body;

  bool IsSuccess() const { return Status / 100 == 2 || Status == 304; }
};

/// Ending the world breaks off the requests in flight at once; they never complete.
class HttpClient : public System {
 public:
  using Completion = Callback<const HttpRequest&, const HttpResponse&>;

  static void Post(HttpRequest request, Completion done);

 private:
  struct Flight {
    Completion Done;
    std::jthread Worker;
  };

  void Land(int flight, const HttpRequest& request, const HttpResponse& response);

  std::map<int, Flight> _flights;
  int _lastFlight = 0;
};

}  // namespace kelvaro
