#pragma once

#include <optional>

#include "engine/interact/view_port_manager.h"

namespace qlx {

class DrawArea;

/// Puts a viewport under the mouse, on a chart whose plot area shows all the data.
///
/// The user moves the viewport by its inside, resizes it by its edges and corners, selects a rectangle outside it, or
/// clicks to centre it. That changes the viewport of an attached manager; the control's own manager part only keeps the
/// chart's metrics. After each mouse event the `kNeedUpdate...` properties say what to refresh.
class ViewPortControlBase : public ViewPortManager {
public:
    enum Property : int {
        kDragInsideToMove,
        kDragBorderToResize,
        kDragOutsideToSelect,
        kClickToCenter,
        kMouseMargin,
        kCornerMargin,
        kExternalColor,
        kBorderColor,
        kFillColor,
        kBorderWidth,
        kSelectionBorderColor,
        kSelectionBorderWidth,
        kZoomDirection,
        kScrollDirection,
        kCursor,  ///< the zone under the mouse; see view_port_grips.h
        kNeedUpdateDisplay,
        kNeedUpdateChart,
        kNeedUpdateImageMap,
        kPropertyCount,
    };

    ViewPortControlBase();

    /// Reads the chart's metrics, so it must be called again when the chart is rebuilt. Neither argument is owned.
    void setChart(BaseChart* chart);
    void setViewPortManager(ViewPortManager* manager) { manager_ = manager; }

    void handleMouseDown(double x, double y);
    void handleMouseMove(double x, double y, bool isDragging);
    /// Acts on the last position of a press or a move, not on this one.
    void handleMouseUp(double x, double y);

    /// Draws the viewport, and any selection, on the chart's dynamic layer.
    void paintViewPort();
    bool isOnPlotArea(double x, double y) const;

    /// Booleans are 0 or 1. An unknown id reads 0 and is not set.
    int getProperty(int id) const;
    void setProperty(int id, int value);

private:
    /// One press of the mouse button.
    struct Press {
        ViewPoint start{};
        ViewPoint latest{};
        ViewRect viewPortAtStart{};
        bool isSelecting = false;
        bool selectionOnPlotArea = false;
        bool hasDraggedViewPort = false;
        bool hasMoved = false;
    };

    double toPixel(ViewDimension dimension, double unit) const;
    ViewRect toPixels(const ViewRect& units) const;
    double toViewPort(ViewDimension dimension, double pixel) const;
    /// How far the mouse has moved since the press, in unit coordinates.
    double dragOffset(ViewDimension dimension) const;
    int zoneAt(double x, double y) const;

    /// In unit coordinates; under a positive ratio, grown from where it started to have that ratio.
    ViewRect getSelectionRect(double ratio) const;
    void paintSelection(DrawArea& area, const ViewRect& viewPort);

    void clearUpdateFlags();
    ViewRect movedViewPort() const;
    ViewRect resizedViewPort(int zone) const;
    void zoomToSelection();
    void centreOnClick();
    void setViewPortClamped(const ViewRect& viewPort, bool updateImageMap);

    Watch<BaseChart> chart_;
    Watch<ViewPortManager> manager_;
    std::array<int, kPropertyCount> properties_{};
    /// The zone that was grabbed, while the button is down.
    std::optional<int> dragZone_;
    Press press_;
};

}  // namespace qlx
