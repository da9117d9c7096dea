#pragma once

namespace qlx::plugin {

/// The shared property `ScaleFactor`: engine pixels to a host pixel, from 1 to 100. Within a call from the host, the
/// value that it had when the call began (`OneScaleFactor`), so that every pixel of one call is scaled alike.
double scaleFactor();
/// Clamps to that range; NaN gives 1. A call that is under way keeps the factor that it began with.
void setScaleFactor(double factor);

/// Held by the method frame for the whole of a call: reads `ScaleFactor` once, and `scaleFactor` and the conversions
/// below give that value on this thread until it ends, even while another thread sets the property. A call that the
/// host makes within another keeps the outer one's factor.
class OneScaleFactor {
public:
    OneScaleFactor();
    ~OneScaleFactor();
    OneScaleFactor(const OneScaleFactor&) = delete;
    OneScaleFactor& operator=(const OneScaleFactor&) = delete;

private:
    bool outermost_;
};

/// Host pixels as engine pixels, truncated towards zero.
int scaled(int pixels);
double scaled(double pixels);
/// Like `scaled`, but an `xySize` code has its width and height scaled each.
int scaledSymbolSize(int size);
/// Engine pixels as host pixels, truncated towards zero.
int unscaled(int pixels);

}  // namespace qlx::plugin
