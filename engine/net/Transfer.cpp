/*
 * Carries out one HTTPS POST with libcurl, blocking the calling thread until it ends or `stop` is
 * requested. PrepareTransfers has to come first, before any thread uses curl.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <memory>

namespace kelvaro {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

constexpr int PollMilliseconds = 1000;

struct Reply {
  std::size_t Limit;
  std::string Body;
};

/// Taking fewer bytes than were offered fails the transfer.
std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  Reply& reply = *static_cast<Reply*>(target);
  // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, 3 more are refused whole.
  if (count > reply.Limit - reply.Body.size()) return 0;
  reply.Body.append(bytes, count);
  return count;
}

void Configure(CURL* easy, const HttpRequest& request) {
  curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.CaFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, request.CaFile.c_str());
    // Without this, a default directory of authorities could be trusted beside the given file.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  // Curl does not copy the body, so the request must outlive the transfer. The explicit size lets
  // the body hold zero bytes.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.data());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, breaking off waits for a name look-up that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

/// Goes through the multi interface because only its wait can be woken.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  if (!multi) return CURLE_FAILED_INIT;
  // Declared after `multi` so that it is destroyed first, and no wake-up can reach a handle
  // already freed. One that comes just before the poll makes that poll return at once.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

  curl_multi_add_handle(multi.get(), easy);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
  // There is no message if the loop was left before the transfer ended. The result is copied
  // because the message does not survive the handle's removal.
  const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

void PrepareTransfers() {
  [[maybe_unused]] static const CURLcode Prepared = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse Transfer(HttpRequest& request, const std::stop_token& stop) {
  // Holds for every early return below; only a time-out or a complete reply replaces it.
  request.State = HttpRequest::Outcome::Failed;
  const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
  if (!easy) return {};

  Owned<curl_slist, curl_slist_free_all> headers;
  for (const std::string& header : request.Headers) headers.reset(curl_slist_append(headers.release(), header.c_str()));
  Reply reply{request.MaxReplyBytes};
  Configure(easy.get(), request);
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &reply);

  const CURLcode result = Perform(easy.get(), stop);
  if (result == CURLE_OPERATION_TIMEDOUT) request.State = HttpRequest::Outcome::TimedOut;
  if (result != CURLE_OK) return {};

  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // Any complete reply counts as finished, even a 404; IsSuccess judges the status.
  request.State = HttpRequest::Outcome::Finished;
  return {static_cast<int>(status), std::move(reply.Body)};
}

}  // namespace kelvaro
