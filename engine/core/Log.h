// The game's log: one line per entry on standard error. Safe from any thread.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <typeindex>

namespace kelvaro::Log {

/// A fault is a bug of ours that the engine survived. Tests fail on one.
enum class Level { Info, Warning, Error, Fault };

void Write(Level level, const std::string& line);

/// Lines below `level` are no longer printed. Listeners still hear them.
void PrintFrom(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; if it throws, logs a fault that names `where` and goes on.
template <class Work>
void Guard(const char* where, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Write(Level::Fault, fmt::format("{}: {}", where, failure.what()));
  }
}

/// The same, naming what `where` tells, which is asked only when there is a fault to name it in.
template <std::invocable Where, class Work>
void Guard(Where&& where, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Write(Level::Fault, fmt::format("{}: {}", where(), failure.what()));
  }
}

/// A class's name as it is written in our code: `ShelfPoint`, not its mangled form with its namespaces.
std::string TypeName(std::type_index type);

/// Hears every line for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(Level, const std::string&)> hear);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(Level, const std::string&);

  std::function<void(Level, const std::string&)> _hear;
};

}  // namespace kelvaro::Log
