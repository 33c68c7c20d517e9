// Merges the parts that a model's record lists into one mesh.
#pragma once

#include <map>

#include "engine/graphics/Model.h"

namespace kelvaro {

/// Every model's record, by name.
using ModelRecords = std::map<std::string, Json, std::less<>>;

/// Details smaller than `tolerance` metres are left out. Throws `DataError`.
Model BuildModel(const std::string& name, const ModelRecords& records, float tolerance);

}  // namespace kelvaro
