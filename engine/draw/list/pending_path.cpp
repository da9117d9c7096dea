#include "engine/draw/list/pending_path.h"

#include "engine/draw/list/record_buffer.h"

namespace qlx {

void PendingPath::start(double x1, double y1, double x2, double y2, int width) {
    styles_.assign(1, {0, 0, width});
    coordinates_.assign({x1, y1, x2, y2});
}

void PendingPath::add(double x, double y, Color color, int width) {
    if (coordinates_.size() == kLeadInCoordinates) styles_.front().color = color;
    if (styles_.back().color != color || styles_.back().width != width) {
        styles_.push_back({coordinates_.size(), color, width});
    }
    coordinates_.push_back(x);
    coordinates_.push_back(y);
}

void PendingPath::flushTo(RecordBuffer& records) {
    if (styles_.size() > 1) {
        writeMultiLine(records);
    } else if (coordinates_.size() > kLeadInCoordinates) {
        records.write<Opcode::kPolyLine>(styles_.front().color, styles_.front().width, coordinates_);
    }
    clear();
}

void PendingPath::clear() {
    coordinates_.clear();
    styles_.clear();
}

void PendingPath::writeMultiLine(RecordBuffer& records) const {
    WordWriter items;
    auto style = styles_.begin();
    for (size_t i = 0; i + 1 < coordinates_.size(); i += 2) {
        if (style != styles_.end() && style->firstCoordinate == i) {
            items.append<PathItem::kStyle>(style->color, style->width);
            ++style;
        }
        items.append<PathItem::kPoint>(coordinates_[i], coordinates_[i + 1]);
    }
    records.writeWithItems<Opcode::kMultiLine>(items.words());
}

}  // namespace qlx
