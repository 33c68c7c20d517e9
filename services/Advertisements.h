// What the game needs of a rewarded-video service.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

struct AdEvent {
  std::string PlacementId;
  std::string ErrorCode;
  std::string ErrorMessage;
};

/// Its events arrive on the main thread, never inside the call that led to them.
class Advertisements : public Component {
 public:
  EventList<const AdEvent&> Loaded;
  EventList<const AdEvent&> LoadFailed;
  EventList<const AdEvent&> PlayFailed;
  EventList<const AdEvent&> Clicked;
  EventList<const AdEvent&> Rewarded;

  virtual void Init(const std::string& appId, const std::string& appKey) = 0;
  /// Keeps a video loaded for each placement, loading another after every showing.
  virtual void AddAutoLoad(const std::vector<std::string>& placements) = 0;
  virtual void RemoveAutoLoad(const std::vector<std::string>& placements) = 0;
  virtual void Show(const std::string& placement) = 0;
};

}  // namespace kelvaro
