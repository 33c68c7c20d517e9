// A game that is set up for a gift-code service of the test's own.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/store/EntryFixture.h"
#include "tests/support/store/GiftCodeServer.h"

namespace kelvaro {

class GiftCodeFixture : public EntryFixture {
 protected:
  static constexpr const char* Gift = R"({"content":"spring","content_obj":[{"name":"Gold","number":700}]})";

  GiftCodeFixture() {
    Data.Write("authority.pem", Server.Certificate());
    UseServices(fmt::format(R"({{"GameStore": {{"ClientId": "client-7", "ClientToken": "secret-token"}},
        "GiftCodes": {{"Host": "{}", "Nonce": "abcde", "CaFile": "authority.pem", "TimeoutSeconds": 120}}}})",
                            Server.Host()));
  }

  /// The network takes real time, in which the game's clocks are left standing.
  static bool Await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      World::Current().Frame(0);
    }
    return done();
  }

  static bool AwaitToast() {
    return Await([] { return !Toasted().empty(); });
  }

  GiftCodeServer Server;
};

}  // namespace kelvaro
