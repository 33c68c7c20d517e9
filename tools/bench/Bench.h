// The benchmark's two groups of figures, and the clock and statistics that they share.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kelvaro::bench {

/// Prints one `name value` row.
void Report(std::string_view name, double value);

/// The processor time that `work` takes on this thread, which other programs on the machine do not add to.
double Milliseconds(const std::function<void()>& work);
/// The times of `runs` calls of `work`.
std::vector<double> Sample(int runs, const std::function<void()>& work);

double Mean(const std::vector<double>& samples);
double Percentile(std::vector<double> samples, double percent);
inline double Median(const std::vector<double>& samples) {
  return Percentile(samples, 50);
}

void SimulationFigures();
void DrawingFigures();

}  // namespace kelvaro::bench
