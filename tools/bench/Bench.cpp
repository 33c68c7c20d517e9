/*
 * Times work by the processor time of the calling thread and reduces the samples to single
 * figures, printed as rows rounded to three decimals. Work done on other threads is not counted.
 */
#include "tools/bench/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace kelvaro::bench {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void Report(std::string_view name, double value) {
  fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
  std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

std::vector<double> Sample(int runs, const std::function<void()>& work) {
  std::vector<double> samples(runs);
  std::ranges::generate(samples, [&] { return Milliseconds(work); });
  return samples;
}

double Mean(const std::vector<double>& samples) {
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples[std::lround(percent / 100 * static_cast<double>(samples.size() - 1))];
}

}  // namespace kelvaro::bench
