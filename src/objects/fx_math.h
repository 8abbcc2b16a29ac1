// Angle helpers for the behaviours that keep headings in degrees.
#pragma once

#include <numbers>

namespace fx {

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * PI / 180.0f; }

}  // namespace fx
