#include "services/StoreLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>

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

std::int64_t Bounded(std::int64_t score) {
  return std::clamp(score, -HighestScore, HighestScore);
}

/// What could not be read of a ledger. Each damaged part costs only itself; the first is named.
class Damage {
 public:
  /// Runs `read`, and counts what it throws as one damaged part.
  template <class Read>
  void Guard(Read&& read) {
    try {
      read();
    } catch (const DataError& failure) {
      if (_parts++ == 0) _first = failure.what();
    }
  }

  /// Reads each entry of the list, if there is one, on its own.
  template <class Read>
  void EachEntry(const Json& list, Read&& read) {
    Guard([&] {
      if (!list) return;
      for (const Json& entry : list.Items()) Guard([&] { read(entry); });
    });
  }

  /// With the ledger as it was kept aside, the next write cannot lose what was passed over. If it cannot be kept,
  /// the ledger is not written at all.
  bool KeepAside(const SafeFile& file) const {
    if (_parts == 0) return true;
    const std::string passed =
        _parts == 1 ? "it is passed over" : fmt::format("{} damaged parts are passed over", _parts);
    try {
      const std::filesystem::path aside = file.KeepAside();
      Log::Warning("{}; {}, and the ledger as it was is kept as {}", _first, passed, aside.filename().string());
      return true;
    } catch (const std::system_error& failure) {
      Log::Error("{}; {}, and the ledger is left as it is, since it cannot be kept aside: {}", _first, passed,
                 failure.code().message());
      return false;
    }
  }

 private:
  int _parts = 0;
  std::string _first;
};

struct ScoreEntry {
  std::string Board;
  StoreLedger::Standing Standing;
};

ScoreEntry ReadScore(const Json& entry) {
  const auto score = entry["Score"].Between(-HighestScore, HighestScore);
  return {entry["Board"].As<std::string>(), {entry["Player"].As<std::string>(), score}};
}

std::pair<std::string, ArchiveDescription> ReadArchive(const Json& entry) {
  const ArchiveDescription archive{entry["Name"].As<std::string>(), entry["Summary"].As<std::string>(),
                                   entry["Extra"].As<std::string>(), entry["Playtime"].As<int>()};
  return {entry["Player"].As<std::string>(), archive};
}

/// A ledger whose list is none, or has lost every entry, would lose them all, where its backup may still hold them.
void CheckLedger(const Json& ledger) {
  try {
    if (const Json scores = ledger["Scores"]) SafeFile::CheckList(scores, ReadScore);
    if (const Json archives = ledger["Archives"]) SafeFile::CheckList(archives, ReadArchive);
  } catch (const DataError& damage) {
    throw SafeFile::Salvageable(damage.what());
  }
}

/// Used for want of a good backup: the file has told of it, and kept it aside, already.
bool IsSalvaged(const Json& ledger) {
  try {
    CheckLedger(ledger);
    return false;
  } catch (const SafeFile::Salvageable&) {
    return true;
  }
}

/// Finds the copy that the file has kept, or makes the one that it could not make then. False where there is none.
bool IsKeptAside(const SafeFile& file) {
  try {
    file.KeepAside();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

StoreLedger::StoreLedger() : _file(Folder() / "ledger.json") {}

void StoreLedger::Load() {
  const std::optional<Json> ledger = _file.Read(CheckLedger);
  if (!ledger) return;
  Damage damage;
  // A member that this ledger does not know would be lost by the next write.
  damage.Guard([&] { ledger->AllowOnly({"Player", "IsLoggedIn", "Scores", "Archives"}); });
  damage.Guard([&] { Player = (*ledger)["Player"].Or<std::string>(""); });
  damage.Guard([&] { IsLoggedIn = (*ledger)["IsLoggedIn"].Or(false); });
  damage.EachEntry((*ledger)["Scores"], [&](const Json& entry) {
    ScoreEntry score = ReadScore(entry);
    Boards[score.Board].push_back(std::move(score.Standing));
    // After the entry is taken in, so that a member the ledger does not know costs nothing but the aside copy.
    entry.AllowOnly({"Board", "Player", "Score"});
  });
  damage.EachEntry((*ledger)["Archives"], [&](const Json& entry) {
    auto [player, archive] = ReadArchive(entry);
    Archives[player].push_back(std::move(archive));
    entry.AllowOnly({"Player", "Name", "Summary", "Extra", "Playtime"});
  });
  _writable = IsSalvaged(*ledger) ? IsKeptAside(_file) : damage.KeepAside(_file);
}

void StoreLedger::Save() {
  if (!_writable) return;
  auto write = [&file = _file, text = Text(), earlier = std::move(_writing)]() mutable {
    if (earlier.valid()) earlier.get();
    try {
      file.Write(text);
    } catch (const std::system_error& failure) {
      Log::Error("{}: cannot be written: {}", PathExcerpt(file.Path()), failure.code().message());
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

std::filesystem::path StoreLedger::NewArchivePath() const {
  const auto listed = Archives.find(Player);
  std::size_t number = listed == Archives.end() ? 0 : listed->second.size();
  std::error_code ignored;
  while (std::filesystem::exists(ArchivePath(number), ignored)) ++number;
  return ArchivePath(number);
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
