// A gift-code service on the loopback interface, speaking TLS with a certificate made for the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelvaro {

class GiftCodeServer {
 public:
  struct Request {
    std::string ContentType;
    std::string Body;
  };

  /// `certifiedFor` is the certificate's subject alternative name.
  explicit GiftCodeServer(const std::string& certifiedFor = "IP:127.0.0.1");
  ~GiftCodeServer();

  /// The address and the port.
  std::string Host() const;
  /// Self-signed, in PEM form.
  std::string Certificate() const;

  /// Sets what it answers, also to the requests that it has kept waiting.
  void Answer(int status, std::string body);
  /// Keeps requests waiting until the next `Answer`.
  void FallSilent();
  /// Those that came to the redemption path.
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace kelvaro
