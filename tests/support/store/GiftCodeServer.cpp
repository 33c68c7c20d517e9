/*
 * Answers gift-code requests over TLS from a thread of its own, with a status and body that the
 * test sets. Each request is recorded first and then held until the status is not 0, so a test can
 * see a request before it answers it. The status, body and recorded requests are shared between
 * threads and guarded by one mutex.
 */
#include "tests/support/store/GiftCodeServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <functional>

namespace kelvaro {
namespace {

// Makes the freeing function part of the type, so the pointer needs no deleter passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

constexpr const char* Loopback = "127.0.0.1";
constexpr long ValidSeconds = 3600;

Owned<X509, X509_free> SelfSigned(EVP_PKEY* key, const std::string& certifiedFor) {
  Owned<X509, X509_free> certificate(X509_new());
  X509* const own = certificate.get();
  X509_set_version(own, X509_VERSION_3);
  // Valid from an hour ago until an hour ahead, so a small difference between clocks does no harm.
  X509_gmtime_adj(X509_getm_notBefore(own), -ValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(own), ValidSeconds);
  X509_set_pubkey(own, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Gift codes"), -1, -1, 0);
  X509_set_issuer_name(own, X509_get_subject_name(own));
  const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certifiedFor.c_str()));
  X509_add_ext(own, names.get(), -1);
  // Comes last, because the signature covers everything that was set above.
  X509_sign(own, key, EVP_sha256());
  return certificate;
}

}  // namespace

struct GiftCodeServer::State {
  explicit State(const std::string& certifiedFor) : Certificate(SelfSigned(Key.get(), certifiedFor)) {}

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(Lock);
    Requests.push_back({request.get_header_value("Content-Type"), request.body});
    // The wait gives up the lock, so Answer can get in to set the status.
    Answered.wait(lock, [&] { return Status != 0; });
    response.status = Status;
    response.set_content(Body, "application/json");
  }

  // The order of these members matters: the certificate is signed with the key, the server is
  // built from both, and the port comes from binding the server.
  Owned<EVP_PKEY, EVP_PKEY_free> Key{EVP_EC_gen("P-256")};
  Owned<X509, X509_free> Certificate;
  httplib::SSLServer Server{Certificate.get(), Key.get()};
  int Port = Server.bind_to_any_port(Loopback);
  std::thread Listener;

  std::mutex Lock;
  std::condition_variable Answered;
  /// 0 while it is silent.
  int Status = 0;
  std::string Body;
  std::vector<Request> Requests;
};

GiftCodeServer::GiftCodeServer(const std::string& certifiedFor) : _state(std::make_unique<State>(certifiedFor)) {
  setenv("no_proxy", Loopback, 1);
  // It may answer a client that has given up.
  std::signal(SIGPIPE, SIG_IGN);
  _state->Server.Post("/api/v1.0/cdk/game/submit-simple", std::bind_front(&State::Serve, _state.get()));
  _state->Listener = std::thread([this] { _state->Server.listen_after_bind(); });
  while (!_state->Server.is_running()) std::this_thread::yield();
}

GiftCodeServer::~GiftCodeServer() {
  // Wakes the handlers that still wait. Without it they would never return, and the join below
  // could hang.
  Answer(503, "");
  _state->Server.stop();
  _state->Listener.join();
}

std::string GiftCodeServer::Host() const {
  return Loopback + (":" + std::to_string(_state->Port));
}

std::string GiftCodeServer::Certificate() const {
  const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(memory.get(), _state->Certificate.get());
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // Copies the text out before the BIO that owns it is freed.
  return {text, static_cast<std::size_t>(length)};
}

void GiftCodeServer::Answer(int status, std::string body) {
  const std::scoped_lock lock(_state->Lock);
  _state->Status = status;
  _state->Body = std::move(body);
  _state->Answered.notify_all();
}

void GiftCodeServer::FallSilent() {
  Answer(0, "");
}

std::vector<GiftCodeServer::Request> GiftCodeServer::Requests() const {
  const std::scoped_lock lock(_state->Lock);
  // Returns a copy made under the lock, as the listener's side may add requests at any time.
  return _state->Requests;
}

}  // namespace kelvaro
