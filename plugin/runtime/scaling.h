#pragma once

namespace qlx::plugin {

/// The shared property `ScaleFactor`: engine pixels to a host pixel, from 1 to 100.
double scaleFactor();
/// Clamps to that range; NaN gives 1.
void setScaleFactor(double factor);

/// Host pixels as engine pixels, truncated towards zero.
int scaled(int pixels);
double scaled(double pixels);
/// Like `scaled`, but an `xySize` code has its width and height scaled each.
int scaledSymbolSize(int size);
/// Engine pixels as host pixels, truncated towards zero.
int unscaled(int pixels);

}  // namespace qlx::plugin
