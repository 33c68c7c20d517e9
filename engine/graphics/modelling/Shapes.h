// The simple shapes that models are composed of.
#pragma once

#include "engine/graphics/modelling/Surface.h"

namespace kelvaro::Shapes {

/// A point of an outline that is turned about y: radius and height, and the normal in that plane.
struct ProfilePoint {
  Vec2 Position;
  Vec2 Normal;
};

using Profile = std::vector<ProfilePoint>;

/// `steps` is the number of faces across each bevel.
Surface Box(Vec3 size, float round, int steps);
/// Narrows or widens a shape of that height towards its top.
void Taper(Surface& surface, float height, Vec2 top);
Surface Quad(Vec2 size);
/// Empty when the outline crosses itself.
Surface Prism(std::vector<Vec2> outline, float depth);
/// With closed ends. Neighbouring points must differ.
Surface Tube(const std::vector<Vec3>& path, float radius, int sides);
Surface Revolve(const Profile& profile, int sides);

/// Part of an ellipse between two angles in degrees, where 0 points away from the axis and 90 up.
Profile Arc(Vec2 center, Vec2 radii, float from, float to, int steps);
/// Closed at both ends unless `open`; smooth at its gentle corners and sharp at the others.
Profile Lathe(std::vector<Vec2> outline, bool open);
Profile Cylinder(float bottom, float top, float height, float round);

}  // namespace kelvaro::Shapes
