// The simulation behind one path agent: its errand, its walk, and the rules that keep it from getting stuck.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/HoldUp.h"
#include "engine/navigation/Route.h"

namespace kelvaro::navigation {

struct Pose {
  Vec3 Position{0};
  float Yaw = 0;
};

/// Who is about, as the crowd sees it at the start of a step.
struct Surroundings {
  const BodyGrid& Agents;
  const BodyGrid& Obstacles;
  /// Where those who pass through a jam note what they shove.
  Shoves& Shoved;
  /// Some have come since the last step.
  bool NewObstacles = false;
};

class CrowdMember {
 public:
  enum class State { Idle, Planning, Walking, HeldUp, Arrived };

  /// Members with different numbers think in different steps, and part in different directions.
  explicit CrowdMember(unsigned number);

  void Tune(float maxSpeed, float stopDistance, float radius);
  void SetDestination(Vec3 destination, Vec3 facing);
  void ClearDestination();
  /// The game has put it somewhere else, or turned it.
  void JumpTo(Vec3 position);
  void TurnTo(float yaw);

  State GetState() const { return _state; }
  bool OnGraph() const { return _onGraph; }
  const Body& GetBody() const { return _body; }
  /// `fraction` of the way through the last step.
  Pose PoseAt(float fraction) const;

  // The crowd's calls.
  void LeaveGraph();
  void EnterGraph(const NavMesh& mesh);
  void ReviewGraph(const NavMesh& mesh);
  bool WaitsForPlan() const { return _state == State::Planning; }
  bool WantsBetterPlan() const { return _state == State::Walking && _route.IsStale(); }
  void Plan(const NavMesh& mesh);
  void Forget(const Body& other) {
    _neighbours.Forget(other);
    _obstacles.Forget(other);
  }
  void Step(const NavMesh& mesh, const Surroundings& around, Avoidance& avoidance);

 private:
  void Steer(const NavMesh& mesh, Avoidance& avoidance, bool rethink);
  void Walk(const NavMesh& mesh, Shoves& shoves);
  void WatchProgress(const NavMesh& mesh, Vec3 moved);
  void GetPast(const NavMesh& mesh);
  /// The obstacle that cannot be shoved and that it is pressed against, if any.
  const Body* HeldUpBy() const;
  /// Points to walk by to the far side of `obstacle`, the next last; none when the graph leaves no room to go round it.
  std::vector<Vec3> WayRound(const NavMesh& mesh, const Body& obstacle) const;
  void Stop(State state);
  void Stand(const NavMesh& mesh);
  Vec3 Separation(float maxSpeed) const;
  /// Takes it out of any obstacle that it has come into, and gives the move. Given `shoves`, it may shove.
  Vec3 KeepClear(const NavMesh& mesh, Shoves* shoves);
  void Move(const NavMesh& mesh, Vec3 move);
  void UpdatePose();
  /// Puts the body where the route stands; a short jump is shown as a step.
  void TakeFooting(const NavMesh& mesh);

  Body _body;
  Neighbours _neighbours;
  Neighbours _obstacles;
  Route _route;
  State _state = State::Idle;
  bool _onGraph = false;
  unsigned _steps;
  /// The way it moves off another who is on the very same point.
  Vec3 _tieBreak;

  float _maxSpeed = 0;
  float _stopDistance = 0;
  Vec3 _destination{0};
  std::optional<float> _finalYaw;

  Vec3 _swerve{0};
  HoldUp _holdUp;
  /// Seconds that it has stood held up near its stop.
  float _settling = 0;
  /// It stays set when others push it back, or it could hover for ever at the rim of a gathering.
  bool _cameClose = false;
  /// Where it came to stand.
  Vec3 _post{0};

  Pose _pose;
  Pose _previousPose;
  /// From the body to where it is shown. It lets a jump onto the graph look like a step.
  Vec3 _slide{0};
};

}  // namespace kelvaro::navigation
