// The local game store's leaderboards, and the page that shows them.
#pragma once

#include <map>

#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/StoreLedger.h"

namespace kelvaro {

class LeaderboardPage : public Component {
 public:
  struct Board {
    std::string Id;
    /// Scores are summed. Otherwise the best one counts.
    bool AddsUp = false;
    /// Holds "{0}" for the score.
    LocalizedText ScoreFormat;
    Handle<Button> Tab;
    Handle<Node> ChosenMark;
  };

  struct Row {
    Handle<Label> Player;
    Handle<Label> Score;
    /// Shown on the player's own row.
    Handle<Node> OwnMark;
    /// Shown while nobody holds the place.
    Handle<Node> Vacancy;
  };

  Handle<Node> Screen;
  Handle<Button> CloseButton;
  std::vector<Board> Boards;
  /// The top places, the first first.
  std::vector<Row> Rows;
  /// The player's own place, which may be below the top ones.
  Handle<Label> OwnStanding;
  LocalizedText OwnFormat;
  LocalizedText Unranked;

  const Board* Find(std::string_view id) const;
  /// Shows the scores as they stand now. An unknown board opens nothing.
  void Open(const StoreLedger& ledger, std::string_view id);

 private:
  void OnCreate() override;
  void Show(const Board& chosen);

  std::map<std::string, std::vector<StoreLedger::Standing>> _standings;
  std::string _player;
};

}  // namespace kelvaro
