// Elliptic arcs as chains of points about one pixel apart.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/raster.h"

namespace pc::raster {

namespace {
// Enough points for any arc that can be seen whole; larger arcs are mostly
// off the surface and get straight chords.
constexpr double kMaxArcPoints = 65536;

int64_t Mod360(int64_t a) { return ((a % 360) + 360) % 360; }
}  // namespace

void ArcAngles(int64_t stangle, int64_t endangle, double& start, double& sweep) {
  start = static_cast<double>(Mod360(stangle));
  if (endangle - stangle >= 360) {
    sweep = 360;
    return;
  }
  int64_t end = Mod360(endangle);
  if (end < Mod360(stangle)) end += 360;
  sweep = static_cast<double>(end - Mod360(stangle));
}

std::vector<Point> ArcPoints(Point centre, double start, double sweep, int64_t rx, int64_t ry) {
  const double radians = sweep * std::numbers::pi / 180;
  const double length = radians * static_cast<double>(std::max(rx, ry));
  const int n = static_cast<int>(std::clamp(std::ceil(length), 1.0, kMaxArcPoints));
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) {
    const double a = (start + sweep * k / n) * std::numbers::pi / 180;
    const Point p{centre.x + RoundHalfAway(static_cast<double>(rx) * std::cos(a)),
                  centre.y - RoundHalfAway(static_cast<double>(ry) * std::sin(a))};
    if (points.empty() || p.x != points.back().x || p.y != points.back().y) points.push_back(p);
  }
  return points;
}

}  // namespace pc::raster
