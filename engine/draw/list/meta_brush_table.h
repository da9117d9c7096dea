#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace qlx {

class BrushTarget;

/// The size in pixels that a relative gradient spans.
struct RelativeFrame {
    int width;
    int height;
};

/// A dynamic colour that has something to do whenever it is used: write its definition, which depends on the moment
/// of use, or register the colours that it is built from.
class MetaBrush : public RefCounted {
public:
    /// Called before each record that uses the colour.
    virtual void replay(BrushTarget& target) = 0;
    /// Called when the brush's records have been cut off the list, so that the next use writes them again.
    virtual void forget() {}

    /// The end of the last record that was written for this brush.
    int writtenUpTo = 0;
};

/// The brushes of a display list, by dynamic colour.
class MetaBrushTable {
public:
    MetaBrush* find(Color id) const;
    /// Replaces the brush of `id`; a null brush removes it.
    void set(Color id, Ref<MetaBrush> brush);
    /// Tells the brushes that wrote records after `position` that these are gone.
    void forgetAfter(int position);

private:
    std::vector<Ref<MetaBrush>> brushes_;
};

}  // namespace qlx
