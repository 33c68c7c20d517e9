/*
 * Reads the settings of the outside services, taking each value from the chosen file if it is
 * there and from services.json otherwise. Unknown names are refused before a value is read, so a
 * misspelt setting fails instead of quietly leaving the default in force.
 */
#include "services/ServiceSettings.h"

#include "engine/data/ContentFiles.h"

namespace kelvaro {
namespace {

constexpr std::size_t NonceLength = 5;
constexpr std::string_view HostCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]";

/// The chosen settings laid over the defaults.
struct Overlay {
  Json Chosen;
  Json Defaults;

  // A section that the chosen file leaves out falls back to its defaults in the same way, key by
  // key.
  Overlay Section(std::string_view name) const { return {Chosen[name], Defaults[name]}; }
  Json operator[](std::string_view key) const { return Chosen[key] ? Chosen[key] : Defaults[key]; }
  std::string Text(std::string_view key) const { return (*this)[key].As<std::string>(); }

  void RefuseUnknown() const {
    for (const auto& [key, value] : Chosen.Members()) {
      if (!Defaults[key]) value.Fail("there is no such setting");
      // The defaults decide what is a record, and each record is checked in turn down to its
      // innermost names.
      if (Defaults[key].IsRecord()) Section(key).RefuseUnknown();
    }
  }
};

GiftCodeSettings ReadGiftCodes(const Overlay& section, const std::filesystem::path& folder) {
  GiftCodeSettings codes{section.Text("Host"), section.Text("Nonce"), section.Text("CaFile"),
                         section["TimeoutSeconds"].Between(0.1f, 600.0f)};
  // A slash is not among the characters, so an address with a scheme or a path is refused. Colons
  // and brackets allow a port and a numeric IPv6 host.
  if (codes.Host.find_first_not_of(HostCharacters) != std::string::npos) {
    section["Host"].Fail("expected a host name, perhaps with a port");
  }
  if (codes.Nonce.size() != NonceLength) section["Nonce"].Fail("expected five characters");
  // An empty name must leave before the join below, which would turn it into the folder itself and
  // fail the file check.
  if (codes.CaFile.empty()) return codes;

  // A relative name is looked up in the folder, while an absolute path replaces it.
  codes.CaFile = folder / codes.CaFile;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(codes.CaFile, ignored)) section["CaFile"].Fail("there is no such file");
  return codes;
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
  const Json defaults = ContentFiles::Read("services.json");
  // Without a file the defaults are laid over themselves, so the same path serves both cases.
  const Overlay all{file.empty() ? defaults : Json::ReadFile(file), defaults};
  all.RefuseUnknown();

  const Overlay ads = all.Section("Advertisements");
  const Overlay store = all.Section("GameStore");
  const Overlay boards = all.Section("Leaderboards");
  return {{ads.Text("AppId"), ads.Text("AppKey"), ads.Text("Placement")},
          {store.Text("ClientId"), store.Text("ClientToken"), store["ComplianceAnswer"].As<int>()},
          {boards.Text("DailyProfit"), boards.Text("PackageBoxes"), boards.Text("Litter")},
          ReadGiftCodes(all.Section("GiftCodes"), file.empty() ? ContentFiles::Folder() : file.parent_path())};
}

}  // namespace kelvaro
