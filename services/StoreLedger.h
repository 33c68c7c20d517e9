// What the local game store remembers between runs: who is logged in, the scores and the archives.
#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "engine/data/SafeFile.h"
#include "services/GameStore.h"

namespace kelvaro {

class StoreLedger {
 public:
  struct Standing {
    std::string Player;
    std::int64_t Score = 0;
  };

  /// The longest name that the login takes. A ledger may hold longer ones, which are shown cut.
  static constexpr std::size_t LongestName = 12;

  StoreLedger();

  /// The name of the account used last, which stays after a logout.
  std::string Player;
  bool IsLoggedIn = false;
  /// By leaderboard identifier, the best first.
  std::map<std::string, std::vector<Standing>> Boards;
  /// By player.
  std::map<std::string, std::vector<ArchiveDescription>> Archives;

  /// A damaged part of the ledger is logged and costs only itself; the ledger as it was is kept aside. A ledger that
  /// does not parse, or whose lists cannot be read, gives way to its backup, as the save does.
  void Load();
  /// Does not wait for the disk. The destructor does.
  void Save();

  /// A name can be any text, so identifiers and file names are made from its digest.
  std::string UnionId() const;
  /// Where the player's archive of that number is kept.
  std::filesystem::path ArchivePath(std::size_t number) const;
  /// Where the player's next archive goes: never onto a file that is there, which may belong to an archive whose
  /// entry was damaged.
  std::filesystem::path NewArchivePath() const;
  /// Adds to the player's score, or replaces it if it is better.
  void Score(const ScoreItem& item, bool addsUp);

 private:
  std::string Text() const;

  /// One for the reading and every write, so that a damaged ledger that could not be kept aside when it was read is
  /// kept before a write puts anything in its place.
  SafeFile _file;
  /// Goes before the file, which its write uses.
  std::future<void> _writing;
  /// False when a damaged ledger could not be kept aside: writing it would lose what could not be read.
  bool _writable = true;
};

}  // namespace kelvaro
