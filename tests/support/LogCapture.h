// Collects the log's lines for a test to look at.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace kelvaro {

class LogCapture {
 public:
  explicit LogCapture(Log::Level from = Log::Level::Info)
      : _listener([this, from](Log::Level level, const std::string& line) {
          const std::scoped_lock lock(_lock);
          if (level >= from) _lines.push_back(line);
        }) {}
  ~LogCapture() { FaultsExpected = false; }

  /// Keeps faults from failing the test while this capture lives.
  void ExpectFaults() { FaultsExpected = true; }

  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(_lock);
    return _lines;
  }

  int Count(std::string_view part) const {
    const auto holds = [&](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), holds));
  }

  static inline bool FaultsExpected = false;

 private:
  mutable std::mutex _lock;
  std::vector<std::string> _lines;
  Log::Listener _listener;
};

}  // namespace kelvaro
