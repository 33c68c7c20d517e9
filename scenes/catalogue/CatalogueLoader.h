// Reads and checks the catalogue in the content's `catalogue` folder.
#pragma once

#include <memory>

#include "engine/data/CatalogueLibrary.h"

namespace kelvaro {

/// Also registers the templates of all goods. The texts and the models must be loaded first.
/// Throws `DataError`, naming the file and the record.
std::shared_ptr<const CatalogueLibrary> LoadCatalogue(int shopCount);

/// Throws `DataError` if a loaded record names a template that does not exist. Call it once all are registered.
void CheckCatalogueTemplates();

}  // namespace kelvaro
