// What stands in the mall when a new game starts. A saved game replaces all of it.
#pragma once

#include "engine/data/CatalogueLibrary.h"
#include "scenes/mall/Mall.h"

namespace kelvaro {

void AddStartingObjects(const Mall& mall, const MallPlan& plan, const CatalogueLibrary& catalogue);

/// Throws `DataError` if one has no template, or stock that does not fit it. Call it once all are registered.
void CheckStartingObjects(const MallPlan& plan, const CatalogueLibrary& catalogue);

}  // namespace kelvaro
