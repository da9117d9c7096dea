/*
 * Implements the surface chart: the setters gather data and style, prepare3DData turns them into a
 * grid and a mesh, and paint3DContent paints the projection, the surface and the lines on it, in
 * that order. Style that affects the size of the grid must be set before the data is prepared. The
 * mesh and the cell order are kept after painting, since getValuesAtPixel and lookupLayerAt use
 * them to find the values under a pixel.
 */
#include "engine/threed/surface/surface_chart.h"

#include <algorithm>

#include "engine/base/limits.h"
#include "engine/base/number_text.h"
#include "engine/base/object_id.h"
#include "engine/base/refused_allocation.h"
#include "engine/base/stream.h"
#include "engine/data/xyz_grid.h"
#include "engine/text/format/image_map_area.h"
#include "engine/threed/area_templates.h"
#include "engine/threed/surface/surface_cells.h"
#include "engine/threed/surface/surface_lines.h"
#include "engine/threed/three_d_chart_impl.h"

namespace qlx {
namespace {

/// The most vertices of a complete grid drawn as it is given, by the bytes that the style records for each: those of
/// a surface whose triangles are each recorded with their colour, measured in a PNG, and what a data grid, a
/// projection, a texture and zones add. A plain surface, which keeps them as a mesh, records far less, and keeps the
/// bound that it had when it did not.
int mostGridPoints(const SurfaceStyle& style) {
    constexpr std::int64_t kPlainBytes = 370;
    constexpr std::int64_t kDataGridBytes = 80;     // two lines
    constexpr std::int64_t kProjectionBytes = 280;  // two more triangles with their colours, and a vertex
    constexpr std::int64_t kTextureBytes = 60;      // a colour laid over each triangle's
    constexpr std::int64_t kZoneBytes = 80;         // the same, stacked with the texture
    std::int64_t bytes = kPlainBytes;
    // Grid lines in one direction are charged as much as lines in both.
    if (style.xDataGridColor != kTransparent || style.yDataGridColor != kTransparent) bytes += kDataGridBytes;
    if (style.projectionOffset) bytes += kProjectionBytes;
    if (style.texture != kTransparent) bytes += kTextureBytes;
    // Only zones with a fill add a colour to the triangles, so others cost nothing here.
    if (std::ranges::any_of(style.zones, [](const SurfaceZone& zone) { return zone.fillColor != kTransparent; })) {
        bytes += kZoneBytes;
    }
    // A data grid and a filled zone make 370 + 80 + 80 = 530 bytes, which leaves about 70% of the
    // points. Multiplying first matters, as 370 / 530 alone would be 0 in integers, and the 64-bit
    // constant widens the product.
    return static_cast<int>(kMaxSurfaceGridPoints * kPlainBytes / bytes);
}

class SurfaceChartImpl final : public SurfaceChart, public ThreeDChartImpl {
public:
    using ThreeDChartImpl::ThreeDChartImpl;

    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData, DoubleArray wData) override {
        data_ = {copyWithoutNaN(xData), copyWithoutNaN(yData), copyWithoutNaN(zData), copyWithoutNaN(wData)};
        if (!wData.empty()) {
            // w is brought to the length of z, so that one index serves both.
            data_.w.resize(data_.z.size());
            for (std::size_t k = 0; k < data_.w.size(); ++k) {
                // A point with a z value but no w gets 0, so that it is not lost for want of a w.
                // Where z is missing too, w stays missing.
                if (data_.w[k] == NoValue && data_.z[k] != NoValue) data_.w[k] = 0;
            }
            colorAxis()->syncAxis(nullptr);
        }
        prepareXYZData(data_.x, data_.y, data_.z, data_.w);
    }

    // The empty w leaves the colour axis synchronized as it was.
    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) override { setData(xData, yData, zData, {}); }

    void setInterpolation(int xSamples, int ySamples, bool isSmooth, bool isColorSmooth) override {
        // A ySamples below 2 follows xSamples: 50 and 1 give 50 by 50.
        sampling_ = {xSamples, ySamples >= 2 ? ySamples : xSamples, isSmooth, isColorSmooth};
    }

    void setInterpolation(int xSamples, int ySamples, bool isSmooth) override {
        setInterpolation(xSamples, ySamples, isSmooth, isSmooth);
    }

    void setLighting(double ambient, double diffuse, double specular, double shininess) override {
        style_.lighting.setFront({ambient, diffuse, specular, shininess});
    }

    void setShadingMode(int shadingMode, int wireWidth) override {
        style_.shadingMode = shadingMode;
        style_.wireWidth = wireWidth;
    }

    void setSurfaceAxisGrid(Color majorX, Color majorY, Color minorX, Color minorY) override {
        style_.xAxisGrid.set(majorX, minorX);
        // The major y colour falls back on the major x colour, but minorY is passed on as it
        // comes.
        style_.yAxisGrid.set(givenOr(majorY, majorX), minorY);
    }

    void setSurfaceDataGrid(Color xGridColor, Color yGridColor) override {
        style_.xDataGridColor = givenOr(xGridColor, style_.xDataGridColor);
        // The y colour falls back first on the x colour of this call and then on the y colour set
        // before. With neither given, both directions keep what they had.
        style_.yDataGridColor = givenOr(givenOr(yGridColor, xGridColor), style_.yDataGridColor);
    }

    void setContourColor(Color major, Color minor) override { style_.zContours.set(major, minor); }
    void setWContourColor(Color major, Color minor) override { style_.wContours.set(major, minor); }
    void setSurfaceTexture(Color patternColor) override { style_.texture = patternColor; }

    void addXYProjection(int offset) override {
        constexpr int kNoProjection = 0x10000000;
        // An offset of 0x10000000 or more in either direction removes a projection set earlier. A
        // plain std::abs would be undefined for the smallest int.
        style_.projectionOffset = satAbs(offset) < kNoProjection ? std::optional(offset) : std::nullopt;
    }

    void addSurfaceLine(DoubleArray x, DoubleArray y, Color color, int lineWidth, int side) override {
        const int count = std::min(x.len, y.len);
        // Coordinates beyond the shorter array are ignored, and a line that could not show is not
        // stored.
        if (count < 2 || color == kTransparent || lineWidth < 1) return;
        SurfaceLine line{{}, color, lineWidth, side};
        for (int k = 0; k < count; ++k) line.points.push_back({x[k], y[k]});
        style_.lines.push_back(std::move(line));
    }

    void addSurfaceZone(double x1, double y1, double x2, double y2, Color fillColor, Color edgeColor,
                        int edgeWidth) override {
        style_.zones.push_back({x1, y1, x2, y2, fillColor, edgeColor, edgeWidth});
    }

    void setBackSideBrightness(double brightness) override { style_.lighting.setBackBrightness(brightness); }
    void setBackSideColor(Color color) override { style_.lighting.setBackColor(color); }
    void setBackSideLighting(double ambient, double diffuse, double specular, double shininess) override {
        style_.lighting.setBack({ambient, diffuse, specular, shininess});
    }

    DoubleArray getValuesAtPixel(double x, double y) override {
        // The values are kept in a member because the returned array refers to them, so the next
        // call replaces them. Without a mesh the result is empty.
        valuesAtPixel_ = mesh_ ? surfaceValuesAt(*mesh_, cellOrder_, {x, y}) : std::nullopt;
        return valuesAtPixel_ ? DoubleArray(*valuesAtPixel_) : DoubleArray();
    }

    int lookupLayerAt(int areaId, double x, double y, ImageMapHandler& handler) override {
        // Until an image map is written the id is empty and equals no area, so the answer is -1.
        // For this chart's area it is 0 where no surface lies under the pixel and 1 once the
        // fields are filled.
        if (areaId != imageMapId_) return -1;
        const DoubleArray values = getValuesAtPixel(x, y);
        if (values.empty()) return 0;
        fillDynamicArea(handler, *getFormatter(), "xyzw", values);
        return 1;
    }

private:
    void prepare3DData() override {
        // The arrays are given up to the grid here, so nothing later may rely on the contents of
        // data_.
        grid_ = prepareSurfaceGrid(std::move(data_), sampling_, space(), mostGridPoints(style_));
        // Without a grid mesh_ stays empty, which painting and pixel lookup take as nothing to
        // show.
        if (grid_) mesh_.emplace(*grid_, space());
    }

    void paint3DContent(int backCorner) override {
        if (!mesh_) return;
        DrawArea& area = *peekDrawArea();
        cellOrder_ = orderCells(*grid_, space());
        SurfaceCellColors colors(area, space(), style_);
        area.beginSuperPixelMode();
        // The projection goes first so that the surface is painted over it. The kCornerTop bit is
        // passed on as whether the floor is on top.
        if (style_.projectionOffset) paintXYProjection(area, colors, backCorner & kCornerTop);
        SurfaceCellPainter(area, *mesh_, style_, colors).paintLit(cellOrder_);
        if (hasSurfaceLines(style_, space().axes())) paintLines(area);
        area.commitSuperPixels();
    }

    void paintXYProjection(DrawArea& area, SurfaceCellColors& colors, bool floorIsOnTop) const {
        const int offset = *style_.projectionOffset;
        // In a region 300 high an offset of 20 puts the projection at height 20, or at 280 when
        // the floor is on top.
        const SurfaceMesh flat(*grid_, space(), floorIsOnTop ? space().region().height - offset : offset);
        SurfaceCellPainter(area, flat, style_, colors).paintUnlit(cellOrder_);
        paintLinesOnProjection(area, flat, style_);
    }

    void paintLines(DrawArea& area) const {
        refuseUnlessBitmapFits(area.getWidth(), area.getHeight());  // the occlusion keeps words for each pixel
        SurfaceOcclusion occlusion(*mesh_, area.getWidth(), area.getHeight());
        // The cells must be entered before the lines are painted, as they decide what is hidden. A
        // wire frame enters none, so its lines show through.
        if (!style_.isWireFrame()) occlusion.cover(cellOrder_);
        paintLinesOnSurface(area, *mesh_, style_, occlusion);
    }

    /// One area for the whole chart. Its fields are filled when it is hit.
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override {
        const std::optional<AreaTemplates> templates =
            areaTemplates(url, queryFormat, extraAttr, "x={x}&y={y}&z={z}&w={w}");
        if (!templates) return nullptr;
        // Each map gets a new id, so lookupLayerAt no longer answers for areas of an earlier one.
        imageMapId_ = static_cast<int>(nextObjectId());
        ostrstream areas;
        // A chart of 400 by 300 gets the area from (0, 0) to (399, 299). The `dynamic` attribute
        // carries the id that lookupLayerAt compares.
        writeImageMapArea(areas, HotSpot{0, 0, getWidth() - 1, getHeight() - 1}, offsetX, offsetY, templates->link,
                          "dynamic='" + NumberText::integer(*imageMapId_).str() + "' " + templates->attributes);
        return keepImageMap(areas.str());
    }

    SurfaceData data_;
    SurfaceSampling sampling_;
    SurfaceStyle style_;

    // Declared before mesh_, which is built on it, so that it is destroyed after it.
    std::optional<SurfaceGrid> grid_;
    std::optional<SurfaceMesh> mesh_;
    std::vector<OrderedCell> cellOrder_;  ///< empty until the chart is painted

    std::optional<int> imageMapId_;
    std::optional<std::array<double, 4>> valuesAtPixel_;
};

}  // namespace

std::unique_ptr<SurfaceChart> createSurfaceChart(int width, int height, Color bgColor, Color edgeColor,
                                                 int raisedEffect) {
    return createThreeDChart<SurfaceChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace qlx
