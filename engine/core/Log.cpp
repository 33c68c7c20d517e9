/*
 * Sends each log line to standard error and to the registered listeners, all under one lock. The
 * print threshold holds back only the printed copy. Type names are demangled and shortened here
 * for use in fault lines.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace kelvaro::Log {
namespace {

struct Output {
  Output() { Logger.set_pattern("%T %l: %v"); }

  std::mutex Lock;
  spdlog::logger Logger{"kelvaro", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<Listener*> Listeners;
  Level Printed = Level::Info;
};

// Built on first use, so logging works even from another file's static initialisers.
Output& TheOutput() {
  static Output output;
  return output;
}

/// Qualifiers that every one of our own names would carry.
constexpr std::array Noise{std::string_view("kelvaro::"), std::string_view("(anonymous namespace)::")};

}  // namespace

std::string TypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates with `malloc`, hence `free` as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : type.name();
  for (const std::string_view noise : Noise) {
    // Removes every occurrence, template arguments included: `kelvaro::Handle<kelvaro::Node>`
    // becomes `Handle<Node>`.
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) name.erase(at, noise.size());
  }
  return name;
}

void Write(Level level, const std::string& line) {
  // Indexed by `Level`, so the order must match that enum.
  static constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                     spdlog::level::critical};
  Output& output = TheOutput();
  const std::scoped_lock lock(output.Lock);
  if (level >= output.Printed) output.Logger.log(Levels[static_cast<std::size_t>(level)], line);
  // The lock is held and is not recursive, so a listener must not write to the log or create or
  // remove listeners.
  for (const Listener* listener : output.Listeners) listener->_hear(level, line);
}

void PrintFrom(Level level) {
  const std::scoped_lock lock(TheOutput().Lock);
  TheOutput().Printed = level;
}

Listener::Listener(std::function<void(Level, const std::string&)> hear) : _hear(std::move(hear)) {
  const std::scoped_lock lock(TheOutput().Lock);
  TheOutput().Listeners.push_back(this);
}

// Waits for a `Write` in progress, and leaves the list while `_hear` is still alive.
Listener::~Listener() {
  const std::scoped_lock lock(TheOutput().Lock);
  std::erase(TheOutput().Listeners, this);
}

}  // namespace kelvaro::Log
