#pragma once

namespace qlx {

class MetaDraw;
class VectorWriter;

/// Replays the whole list onto an SVG or PDF writer.
void replayToVector(MetaDraw& list, VectorWriter& writer);

}  // namespace qlx
