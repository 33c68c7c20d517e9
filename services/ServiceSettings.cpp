#include "services/ServiceSettings.h"

#include "engine/data/ContentFiles.h"

namespace kelvaro {

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
  const Json defaults = ContentFiles::Read("services.json");
  const Json chosen = file.empty() ? defaults : Json::ReadFile(file);
  chosen.AllowOnly({"Advertisements"});
  const auto setting = [&](std::string_view service, std::string_view key) {
    return chosen[service][key] ? chosen[service][key] : defaults[service][key];
  };

  return {.Ads = {.AppId = setting("Advertisements", "AppId").As<std::string>(),
                  .AppKey = setting("Advertisements", "AppKey").As<std::string>(),
                  .Placement = setting("Advertisements", "Placement").As<std::string>()}};
}

}  // namespace kelvaro
