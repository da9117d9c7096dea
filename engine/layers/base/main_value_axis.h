#pragma once

namespace qlx {

class Axis;
class LayerImpl;

/// The y axis that carries a layer's base line: the first data set's, but the chart's primary one if any set of a layer
/// that does not stack is scaled on that. Never null.
const Axis* mainValueAxis(const LayerImpl& layer);

}  // namespace qlx
