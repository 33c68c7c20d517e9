// Damages a save at random, and leaves it valid JSON.
#pragma once

#include <map>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"
#include "tests/play/abuse/Dice.h"

namespace kelvaro {

class Vandal {
 public:
  /// One value in `rarity` within the records suffers, and more than that of the save's own keys.
  Vandal(Dice& chance, std::size_t rarity) : _chance(chance), _rarity(rarity) {}

  /// Drops keys, swaps types, makes numbers extreme, cuts texts, and strays records into other lists.
  std::string Damage(const Json& save);

 private:
  void Collect(const Json& value, const std::string& key);
  void Copy(const Json& value, const std::string& key, JsonWriter& out, std::size_t rarity);
  void CopyList(const Json& list, const std::string& key, JsonWriter& out);
  void CopyState(const std::string& state, JsonWriter& out);
  std::string Spoilt(const Json& value, const std::string& key);
  std::string Cut(const std::string& text);

  Dice& _chance;
  std::size_t _rarity;
  /// Every value of the save, by its key: one that is good in another place is the likeliest to get through.
  std::map<std::string, std::vector<std::string>> _values;
  std::vector<std::string> _records;
};

}  // namespace kelvaro
