// Poses a model, or any other thing that moves, from named parameters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/Footwork.h"
#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {

/// Setting a parameter only notes it. The model is posed when it is drawn, so one that nobody sees costs nothing.
class Animator : public Component {
 public:
  /// A controller with joints drives `renderer`. Throws `DataError` when its model has other joints.
  explicit Animator(const AnimatorController& controller, ModelRenderer* renderer = nullptr);
  explicit Animator(std::string_view controller, ModelRenderer* renderer = nullptr);

  /// A parameter that the controller lacks is logged as a fault. A value without a pose shows none.
  void SetInteger(std::string_view parameter, int value);
  void SetFloat(std::string_view parameter, float value);
  /// Turns and scales this node through a pose, once.
  void SetTrigger(std::string_view parameter);
  int GetInteger(std::string_view parameter) const;
  float GetFloat(std::string_view parameter) const;

  /// A new child of the renderer's node that follows `joint` whenever the model is drawn.
  Node& AddFollower(std::string name, std::string_view joint);

 protected:
  void OnDisable() override;

 private:
  struct LayerState {
    int Value = 0;
    int Shown = 0;
    double Since = 0;
  };

  struct Follower {
    Handle<Node> Target;
    std::size_t Joint;
  };

  std::optional<std::size_t> FindLayer(std::string_view parameter) const;
  bool IsSpeed(std::string_view parameter) const;
  void PoseModel();
  Posture WantedPosture() const;
  Routine PlayOnce(const Pose* pose);
  void StopPlaying();

  const AnimatorController& _controller;
  std::vector<LayerState> _layers;
  float _speed = 0;
  bool _playing = false;

  Handle<ModelRenderer> _renderer;
  std::vector<Follower> _followers;
  Footwork _footwork;
  double _idleOffset;
  std::optional<double> _drawnAt;
  Posture _shown;
  Posture _blendFrom;
  /// From 0 to 1: how far `_blendFrom` has given way.
  float _blend = 1;
};

}  // namespace kelvaro
