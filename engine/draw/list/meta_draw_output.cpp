// The entries through which a display list is replayed.

#include <climits>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/base/limits.h"
#include "engine/draw/list/bitmap_replay.h"
#include "engine/draw/list/listing.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/nesting.h"
#include "engine/draw/list/vector_replay.h"
#include "engine/raster/draw_bmp.h"
#include "engine/vector/pdf/draw_pdf.h"
#include "engine/vector/svg/draw_svg.h"

namespace qlx {
namespace {

/// The replays that are running inside each other on this thread.
thread_local int runningReplays = 0;

// A depth above zero means that the list is already being replayed, so a symbol that leads back to
// it is refused. Different lists may nest on one thread up to kMaxSymbolNesting deep.
bool mayReplay(int listDepth) {
    return listDepth == 0 && runningReplays < kMaxSymbolNesting;
}

/// Runs `replay`, unless the list is being replayed or the replays are nested too deep. True when it ran.
template <class Replay>
bool replayOnce(int& listDepth, Replay replay) {
    if (!mayReplay(listDepth)) return false;
    // The test above must come first, as these guards raise both counts. They lower them again
    // even when the replay throws.
    const Nesting ofList(listDepth);
    const Nesting ofThread(runningReplays);
    replay();
    return true;
}

}  // namespace

double MetaDraw::requestedBitmapScale() const {
    constexpr double kMaxScaledArea = 33554431;
    const double scale = getOptionNumber("dpi", kScreenDpi) * getOptionNumber("bmpscale", 1) / kScreenDpi;
    // The area carries the scale once here and twice in the second test below. At 1000 by 1000,
    // scale 8 gives 8,000,000 and 64,000,000 and is kept; scale 40 gives 40,000,000, over the
    // first limit, and falls back to 1 instead of being reduced to fit.
    const double area = owner_.getWidth() * scale * owner_.getHeight();
    return scale > 0 && area <= kMaxScaledArea && area * scale <= INT_MAX ? scale : 1;
}

bool MetaDraw::mayReplay() const {
    return qlx::mayReplay(replayDepth_);
}

int MetaDraw::renderBitmap(DrawBMP& renderer, int start) {
    int reached = start;
    replayOnce(replayDepth_, [&] {
        const double scale = requestedBitmapScale();
        // The pixels drawn before `start` have the old scale, so the replay cannot go on at
        // another one. It draws nothing and reports 0, while a refused replay reports `start`.
        if (start > 0 && scale != bitmapScale_) {
            reached = 0;
            return;
        }
        bitmapScale_ = scale;
        flushPath();
        // At scale 1 the default PixelScale leaves coordinates alone, where PixelScale(1) would
        // snap them.
        reached = replayToBitmap(*this, renderer, start, scale == 1 ? PixelScale() : PixelScale(scale));
    });
    return reached;
}

bool MetaDraw::renderVector(VectorWriter& writer) {
    return replayOnce(replayDepth_, [&] {
        flushPath();
        replayToVector(*this, writer);
    });
}

bool MetaDraw::outSVG(ostream& out) {
    const std::unique_ptr<DrawSVG> writer = createDrawSVG(this);
    return renderVector(*writer) && writer->writeDocument(out);
}

bool MetaDraw::outPDF(ostream& out) {
    const std::unique_ptr<DrawPDF> writer = createDrawPDF(this);
    return renderVector(*writer) && writer->writeDocument(out);
}

void MetaDraw::writeListing(ostream& out) {
    replayOnce(replayDepth_, [&] {
        flushPath();
        listRecords(records_.words(), objects_, out);
    });
}

int MetaDraw::removeDynamicLayer(DrawBMP* renderer) {
    if (!checkpoint_) return 0;
    // Emptied before the roll-back, so a second call without a new checkpoint returns 0.
    const Checkpoint checkpoint = *std::exchange(checkpoint_, std::nullopt);
    if (renderer && !isSealed()) renderer->restoreSnapshot();
    rollBack(checkpoint);
    // A sealed buffer cannot be cut back, so the position is then its end.
    return isSealed() ? records_.size() : checkpoint.position;
}

}  // namespace qlx
