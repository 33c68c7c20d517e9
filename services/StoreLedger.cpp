#include "services/StoreLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/SafeFile.h"
#include "engine/net/Sha1.h"

namespace kelvaro {
namespace {

constexpr std::size_t IdDigits = 16;
/// Far from where a sum could overflow.
constexpr std::int64_t HighestScore = 999'999'999'999;

std::filesystem::path Folder() {
  return World::Options().DataPath / "GameStore";
}

SafeFile LedgerFile() {
  return SafeFile(Folder() / "ledger.json");
}

std::int64_t Bounded(std::int64_t score) {
  return std::clamp(score, -HighestScore, HighestScore);
}

}  // namespace

void StoreLedger::Load() {
  const std::optional<Json> ledger = LedgerFile().Read();
  if (!ledger) return;
  try {
    Player = (*ledger)["Player"].As<std::string>();
    IsLoggedIn = (*ledger)["IsLoggedIn"].As<bool>();
    for (const Json& entry : (*ledger)["Scores"].Items()) {
      Boards[entry["Board"].As<std::string>()].push_back(
          {entry["Player"].As<std::string>(), Bounded(entry["Score"].As<std::int64_t>())});
    }
    for (const Json& entry : (*ledger)["Archives"].Items()) {
      Archives[entry["Player"].As<std::string>()].push_back(
          {entry["Name"].As<std::string>(), entry["Summary"].As<std::string>(), entry["Extra"].As<std::string>(),
           entry["Playtime"].As<int>()});
    }
  } catch (const DataError& failure) {
    Log::Warning("{}; the rest is passed over", failure.what());
  }
}

void StoreLedger::Save() {
  auto write = [file = LedgerFile(), text = Text(), earlier = std::move(_writing)]() mutable {
    if (earlier.valid()) earlier.get();
    try {
      file.Write(text);
    } catch (const std::system_error& failure) {
      Log::Error("{}: cannot be written: {}", file.Path().string(), failure.code().message());
    }
  };
  _writing = std::async(std::launch::async, std::move(write));
}

std::string StoreLedger::UnionId() const {
  return "local-" + Sha1Hex(Player).substr(0, IdDigits);
}

std::filesystem::path StoreLedger::ArchivePath(std::size_t number) const {
  return Folder() / "archives" / fmt::format("{}-{}", UnionId(), number);
}

void StoreLedger::Score(const ScoreItem& item, bool addsUp) {
  std::vector<Standing>& board = Boards[item.LeaderboardId];
  const std::int64_t score = Bounded(item.Score);
  if (const auto own = std::ranges::find(board, Player, &Standing::Player); own == board.end()) {
    board.push_back({Player, score});
  } else {
    own->Score = addsUp ? Bounded(own->Score + score) : std::max(own->Score, score);
  }
  std::ranges::stable_sort(board, std::greater(), &Standing::Score);
}

std::string StoreLedger::Text() const {
  JsonWriter json;
  json.BeginRecord().Member("Player", Player).Member("IsLoggedIn", IsLoggedIn).Key("Scores").BeginList();
  for (const auto& [board, standings] : Boards) {
    for (const auto& [player, score] : standings) {
      json.BeginRecord().Member("Board", board).Member("Player", player).Member("Score", score).EndRecord();
    }
  }
  json.EndList().Key("Archives").BeginList();
  for (const auto& [player, archives] : Archives) {
    for (const ArchiveDescription& archive : archives) {
      json.BeginRecord().Member("Player", player).Member("Name", archive.Name).Member("Summary", archive.Summary);
      json.Member("Extra", archive.Extra).Member("Playtime", archive.Playtime).EndRecord();
    }
  }
  return json.EndList().EndRecord().Take();
}

}  // namespace kelvaro
