// What the local game store remembers between runs: who is logged in, the scores and the archives.
#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "services/GameStore.h"

namespace kelvaro {

class StoreLedger {
 public:
  struct Standing {
    std::string Player;
    std::int64_t Score = 0;
  };

  /// The name of the account used last, which stays after a logout.
  std::string Player;
  bool IsLoggedIn = false;
  /// By leaderboard identifier, the best first.
  std::map<std::string, std::vector<Standing>> Boards;
  /// By player.
  std::map<std::string, std::vector<ArchiveDescription>> Archives;

  /// A damaged ledger is logged, and what could be read of it is kept.
  void Load();
  /// Does not wait for the disk. The destructor does.
  void Save();

  /// A name can be any text, so identifiers and file names are made from its digest.
  std::string UnionId() const;
  /// Where the player's archive of that number is kept.
  std::filesystem::path ArchivePath(std::size_t number) const;
  /// Adds to the player's score, or replaces it if it is better.
  void Score(const ScoreItem& item, bool addsUp);

 private:
  std::string Text() const;

  std::future<void> _writing;
};

}  // namespace kelvaro
