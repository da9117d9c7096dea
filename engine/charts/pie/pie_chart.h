#pragma once

#include <memory>
#include <string>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/chart/base/base_chart.h"

namespace qlx {

class LabelTemplate;
class TextBox;

/// Where the labels of a pie stand: in two columns beside it, or around it.
enum PieLabelLayout : int { kSideLayout = 0, kCircleLayout = 1 };

/// How the top face of a sector is shaded. Other codes are flat.
enum SectorShading : int {
    kDefaultShading = 0,
    kFlatShading = 1,
    kLocalGradientShading = 2,
    kGlobalGradientShading = 3,
    kConcaveShading = 4,
    kRoundedEdgeNoGlareShading = 5,
    kRoundedEdgeShading = 6,
    kRadialShading = 7,
    kRingShading = 8,
};

/// `PieChart::setLabelPos` selects the side layout from this position on.
inline constexpr int kSideLabelPosFlag = 0x8000;

/// One value of a pie. It belongs to its chart and lives as long as the chart, even after a later `setData`.
/// Settings of -1 follow the chart's.
class Sector {
public:
    /// -1: the chart's default distance, a quarter of the radius; 0: not exploded.
    virtual void setExplode(int distance = -1) = 0;
    /// An empty format leaves the chart's.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// A size of 0 or more gives the sector a label style of its own, which no longer follows the chart's.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = kTextColor) = 0;
    /// A position from `kSideLabelPosFlag` on also selects the side layout.
    virtual void setLabelPos(int pos, Color joinLineColor = kDefaultColor) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos = -1) = 0;
    virtual void setJoinLine(Color joinLineColor, int joinLineWidth = 1) = 0;
    virtual void setColor(Color color, Color edgeColor = kDefaultColor, Color joinLineColor = kDefaultColor) = 0;
    virtual void setStyle(int shadingMethod, Color edgeColor = kDefaultColor, int edgeWidth = -1) = 0;
    /// The area attributes of the sector, or null for a missing value. Valid until the next call on this sector.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;
    /// The same for its label, or null when the label is not shown.
    virtual const char* getLabelCoor(int offsetX = 0, int offsetY = 0) = 0;
    virtual double getPercentage() const = 0;

protected:
    ~Sector() = default;
};

/// A pie or donut, flat or as a disc of some depth, with exploded sectors and labels around it or in side columns.
class PieChart : public virtual BaseChart {
public:
    static std::unique_ptr<PieChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                            Color edgeColor = kTransparent, int raisedEffect = 0);

    virtual void setPieSize(int x, int y, int r) = 0;
    /// The larger radius is the outer one.
    virtual void setDonutSize(int x, int y, int r, int r2) = 0;
    /// A depth for each sector, added to the chart's. An angle of -1 is 45 degrees.
    virtual void set3D(DoubleArray depths, double angle = 45, bool shadowMode = false) = 0;
    /// A depth of -1 is a twentieth of the height; an angle of -1 is 45 degrees, or 0 without depth.
    virtual void set3D(int depth = -1, double angle = -1, bool shadowMode = false) = 0;
    virtual void setSectorStyle(int shadingMethod, Color edgeColor = kDefaultColor, int edgeWidth = -1) = 0;
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;
    /// Sector -1 is every sector; a distance of -1 is a quarter of the radius.
    virtual void setExplode(int sectorNo, int distance = -1) = 0;
    /// Moves the sectors from `startSector` to `endSector`, wrapping round, away from the centre together.
    virtual void setExplodeGroup(int startSector, int endSector, int distance = -1) = 0;
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Returns the chart's label style, whose other settings may be changed through it.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = kTextColor) = 0;
    /// A position from `kSideLabelPosFlag` on selects the side layout; a negative one puts labels inside the rim.
    virtual void setLabelPos(int pos, Color joinLineColor = kDefaultColor) = 0;
    /// Bounds of -1 are the top and the bottom of the chart.
    virtual void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) = 0;
    /// A width of -1 keeps the chart's width, 1 at first; one below 1 draws no join lines.
    virtual void setJoinLine(Color joinLineColor, int joinLineWidth = 1) = 0;
    virtual void setLineColor(Color edgeColor, Color joinLineColor = kDefaultColor) = 0;
    /// Replaces the sectors. NaN is a missing value. Earlier sectors stay valid but are no longer part of the chart.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;
    virtual void setData(int count, const double* values, const char* const* labels = nullptr) = 0;
    /// Null outside the sector list.
    virtual Sector* sector(int sectorNo) = 0;
    virtual Sector* getSector(int sectorNo) = 0;
    /// Expands a template with the fields of one sector; empty for an index outside the list.
    virtual std::string formatSectorLabel(LabelTemplate& labelTemplate, int sectorNo) = 0;
};

}  // namespace qlx
