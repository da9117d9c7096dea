#pragma once

// The work limits of the engine: what keeps hostile input from overflowing, hanging or exhausting the stack.

namespace qlx {

/// The farthest pixel position, and the largest pixel size, that layout works with.
inline constexpr int kMaxCoord = 1 << 24;

/// How deep a display list follows colours that are built from other colours when it writes their definitions.
inline constexpr int kMaxBrushNesting = 11;

/// The most lists that are asked in turn for an output option. Drawings that contain each other make a circle.
inline constexpr int kMaxOptionHops = 64;

/// How deep drawings that are merged into each other are replayed.
inline constexpr int kMaxSymbolNesting = 200;

/// The most paints that a vector writer visits, and how deep it follows them, to paint one shape.
inline constexpr int kMaxPaintSteps = 4096;
inline constexpr int kMaxPaintNesting = 100;

/// The largest radius of the ring that stands for an angle gradient in vector output.
inline constexpr int kMaxAngleGradientRadius = 4096;

}  // namespace qlx
