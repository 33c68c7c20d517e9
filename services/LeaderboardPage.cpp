/*
 * Shows one leaderboard at a time from a copy of the standings and the player's name, taken when
 * the page opens. The tabs switch between boards within that copy, so scores submitted meanwhile
 * appear at the next opening.
 */
#include "services/LeaderboardPage.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace kelvaro {

void LeaderboardPage::OnCreate() {
  CloseButton->OnClick.Add(this, [this] { Screen->SetActive(false); });
  // The handler keeps a copy of the board, so it does not depend on where Boards holds its
  // elements. Show therefore compares tabs, not addresses.
  for (const Board& board : Boards) board.Tab->OnClick.Add(this, [this, board] { Show(board); });
}

const LeaderboardPage::Board* LeaderboardPage::Find(std::string_view id) const {
  const auto board = std::ranges::find(Boards, id, &Board::Id);
  return board == Boards.end() ? nullptr : &*board;
}

void LeaderboardPage::Open(const StoreLedger& ledger, std::string_view id) {
  const Board* board = Find(id);
  if (!board) return;
  _standings = ledger.Boards;
  _player = ledger.Player;
  Show(*board);
  Screen->SetActive(true);
}

void LeaderboardPage::Show(const Board& chosen) {
  for (const Board& board : Boards) board.ChosenMark->SetActive(board.Tab == chosen.Tab);
  const auto scoreText = [&](std::int64_t score) {
    return FillText(chosen.ScoreFormat.Get(), {std::to_string(score)});
  };

  // A board without scores gets an empty list here, which leaves each row vacant.
  const std::vector<StoreLedger::Standing>& standings = _standings[chosen.Id];
  for (std::size_t place = 0; place < Rows.size(); ++place) {
    const Row& row = Rows[place];
    const bool held = place < standings.size();
    row.Player->Text = held ? Shortened(standings[place].Player, StoreLedger::LongestName) : "";
    row.Score->Text = held ? scoreText(standings[place].Score) : "";
    row.OwnMark->SetActive(held && standings[place].Player == _player);
    row.Vacancy->SetActive(!held);
  }

  // The search covers the whole list, not just the visible rows. A player at index 11 is shown as
  // 12th even when there are ten rows.
  const auto own = std::ranges::find(standings, _player, &StoreLedger::Standing::Player);
  OwnStanding->Text =
      own == standings.end()
          ? Unranked.Get()
          : FillText(OwnFormat.Get(), {std::to_string(own - standings.begin() + 1), scoreText(own->Score)});
}

}  // namespace kelvaro
