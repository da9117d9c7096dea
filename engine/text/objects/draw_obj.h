#pragma once

namespace qlx {

class DrawArea;

/// Anything that a chart paints as a free-standing object, in ascending z-order.
class DrawObj {
public:
    static constexpr int kDefaultZOrder = 0xFFFF;

    DrawObj(const DrawObj&) = delete;
    DrawObj& operator=(const DrawObj&) = delete;
    virtual ~DrawObj() = default;

    virtual void setZOrder(int z) { zOrder_ = z; }
    int getZOrder() const { return zOrder_; }
    bool zOrderLess(const DrawObj& other) const { return zOrder_ < other.zOrder_; }

    /// Draws the object; nothing happens without a surface.
    virtual void paint(DrawArea* area) = 0;

protected:
    DrawObj() = default;

private:
    int zOrder_ = kDefaultZOrder;
};

}  // namespace qlx
