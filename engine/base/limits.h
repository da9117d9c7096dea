#pragma once

// The work limits of the engine: what keeps hostile input from overflowing, hanging or exhausting the stack.

#include <cstdint>

namespace qlx {

/// The farthest pixel position, and the largest pixel size, that layout works with.
inline constexpr int kMaxCoord = 1 << 24;

/// How deep a display list follows colours that are built from other colours when it writes their definitions.
inline constexpr int kMaxBrushNesting = 11;

/// The most lists that are asked in turn for an output option. Drawings that contain each other make a circle.
inline constexpr int kMaxOptionHops = 64;

/// How deep releases nest, each run by a destructor of the one before, before they wait for the outermost release.
inline constexpr int kMaxNestedReleases = 64;

/// How deep drawings that are merged into each other are replayed, and so the most drawing areas on one chain of them,
/// each shown by the next: merged, or registered as its resource. A longer chain is refused with `std::length_error`
/// as it is built (`DrawArea::linkShown`).
inline constexpr int kMaxSymbolNesting = 200;

/// How many multi-charts one chain of them may hold, each within the next, counting a main chart as held. Layout,
/// painting and every answer about the layout recurse through each, and a drawing nested deeper than
/// `kMaxSymbolNesting` would not be replayed. A deeper chain is refused with `std::length_error` as it is built.
inline constexpr int kMaxChartNesting = 100;

/// The most paints that a vector writer visits, and how deep it follows them, to paint one shape.
inline constexpr int kMaxPaintSteps = 4096;
inline constexpr int kMaxPaintNesting = 100;

/// The most axes on one chain of axes that follow each other by `syncAxis`, `syncScale` or `copyAxis`. Each question
/// to an axis passes along its chain by recursion, and every axis asks its own. A longer chain is refused with
/// `std::length_error` as it is built.
inline constexpr int kMaxAxisChain = 100;

/// The largest radius of the ring that stands for an angle gradient in vector output.
inline constexpr int kMaxAngleGradientRadius = 4096;

/// The largest precision that a number format may ask for; more digits would not show. It lies above the most
/// decimals that the number writer produces, because "g" and "p" formats spend part of it on the digits before the
/// point.
inline constexpr int kMaxFormatPrecision = 640;

/// How deep the blocks of mark-up text nest. The content of deeper ones joins the block around them.
inline constexpr int kMaxMarkupDepth = 64;

/// The most characters of one text that is laid out: of a title, a label, a legend entry or any other. A laid-out text
/// keeps some 8 bytes a character, and some 300 bytes a line, and a label template or a long host string could make one
/// of any length; a longer text is refused as out of memory, with its length, before it is read. So one text takes at
/// most some 700 MB, in lines of one character each; 4 Mi characters are some 100,000 lines of ordinary text, far
/// beyond what a chart can show.
inline constexpr int kMaxTextCharacters = 1 << 22;
/// The most bytes of the UTF-8 of a text: as many as the most characters take at three bytes each. A longer one has
/// more characters than that, and is refused, with its bytes, before it is turned into characters.
inline constexpr int kMaxTextBytes = 3 * kMaxTextCharacters;

/// What the texts that one thread keeps laid out at once may cost, counted as a character each and `kTextNodeCost` for
/// each line and tag, which cost some 300 bytes where a character costs some 10: so some 300 MB. A chart keeps a text
/// for every legend entry and axis label, and a template can make each as long as the most that one text may have;
/// a text that would take its thread's texts past the bound is refused as out of memory, with what they would all
/// cost, before it is read. The texts of other threads count for those threads alone, so that one thread's texts
/// never refuse another's.
inline constexpr int64_t kMaxLiveTextCost = int64_t{1} << 25;
inline constexpr int64_t kTextNodeCost = 32;

/// The most bytes of one label that a template makes: the UTF-8 of the longest text that is laid out. A template of
/// many fields makes a label many times its own length for each item that it labels; a longer one is refused as out
/// of memory, as it reaches the bound, before more of it is made.
inline constexpr int kMaxLabelBytes = kMaxTextBytes;

/// The most bytes of the labels that an axis makes from its templates at once: it keeps every one. Some 128 MB, so that
/// an axis of millions of dates, of which its label step shows a few, is drawn, while a template of many fields for
/// each of many values is refused as out of memory, as the labels reach the bound, before more are made.
inline constexpr int kMaxAxisLabelBytes = 1 << 27;

/// The largest font size, in pixels, that scaling can reach.
inline constexpr int kMaxFontPixels = 1 << 14;

/// The most tables in the directory of a font face, and the most encodings in its character map. A longer directory
/// reads as a face without tables, and a longer map as one without characters.
inline constexpr int kMaxFontTables = 1000;
inline constexpr int kMaxCmapEncodings = 10000;

/// The most ranges of characters in one part of a character map. A part with more maps no character.
inline constexpr unsigned kMaxCmapGroups = 1'000'000;

/// The most pixels of a turned block of mark-up, or of a symbol or resized picture file in it, that are painted whether
/// the surface shows them or not. Of a larger one only the part that the surface shows is painted, at each place.
inline constexpr int kMostPaintedWhole = 1 << 18;

/// A glyph bitmap above this many bytes is kept only while some text shows it.
inline constexpr int kMaxCachedGlyphBytes = 1 << 16;

/// The bytes of all such large glyphs together. A glyph that does not fit any more has no bitmap: the bitmap renderer
/// fills its outline instead.
inline constexpr int kMaxLargeGlyphBytes = 1 << 28;

/// The most pixels of a bitmap, so that its size in bytes fits an int. A larger one is refused as out of memory, with
/// its size (`refuseUnlessBitmapFits`).
inline constexpr int kMaxBitmapPixels = (1 << 29) - 1;

/// The most points of a contour layer's cross section: those of a line from 0 to the farthest edge of a plot, whose
/// position and size may each reach `kMaxCoord`. A longer one is refused as out of memory, with its length, before its
/// doubles and the host's copy of them are made.
inline constexpr int kMaxCrossSectionPoints = 2 * kMaxCoord + 1;

/// The most brushes that are asked for the colour of one pixel; dynamic colours may be defined in a circle.
inline constexpr int kMaxBrushEvaluations = 256;

/// The largest blur factor of a warp, whose square is the work for each pixel.
inline constexpr double kMaxBlur = 64;

/// The most pixels that a filtered sample weighs one by one. A wider window is weighed by lines, whose sums the samples
/// that keep it along one axis share; where a warp's window moves along both axes from pixel to pixel, as in a turn,
/// nothing is shared, and a wider blur or a stronger reduction is narrowed to it.
inline constexpr int kMaxUnsharedWindowPixels = 1 << 10;

/// The farthest that a chart's drop shadow may reach out from the chart, in pixels: by either offset, either way, and
/// by its blur radius. A shadow reaching farther is refused with `std::length_error`: the picture grows by the reach on
/// both sides, and no readable chart needs a shadow that stands apart from it.
inline constexpr int kMaxShadowReach = 512;

/// The most steps, major and minor together, in one run of ticks.
inline constexpr int kMaxTickSteps = 10000;

/// The most sides of the rings of a polar chart's polygon grid, its radial ticks and its edge times its angular ticks,
/// each a line, and each band of a background in alternate rings a polygon. Both axes may have `kMaxTickSteps` ticks;
/// the grid that they would make is refused with `std::length_error` when the chart is painted.
inline constexpr int kMaxPolarGridSides = 1 << 20;

/// The most segments that one arc or band of a meter's dial is sampled into.
inline constexpr int kMaxDialSegments = 4096;

/// The most segments in the image map of an axis.
inline constexpr int kMaxAxisMapSegments = 1 << 16;

/// The most rings that the bevel of a box has.
inline constexpr int kMaxBevelWidth = 4095;

/// The most vertices of a resampled 3D surface; more are refused, with their count. Each sample records two
/// triangles with their colours, lines where the mesh or contours are drawn, and a projection as much again: some 350
/// bytes in a plain PNG and 750 with the mesh, contours and a projection. A texture or a zone adds two colour records
/// to each triangle, and with all of these a sample takes some 1,200 bytes: the largest surface then takes 2.4 GB,
/// which a 4 GB process meets beside its own data, and twice as many samples would not. The display list holds one
/// record for each drawing call, so these bytes are those of the calls. 1448 by 1448 samples are more than the plot
/// region of a chart of ordinary size has pixels.
inline constexpr int kMaxSurfaceSamples = 1 << 21;

/// The most vertices of a complete grid that a plain surface chart draws as it is given, without resampling: 3072 by
/// 3072, more than any plot region shows. A plain surface keeps its triangles as a mesh, some 120 bytes a vertex in a
/// PNG, so these take some 1.1 GB. Where each triangle is recorded on its own with its colour, as beside a data grid,
/// a texture or zones, a vertex costs some 450 bytes and up to some 870 with a projection as well, and the bound falls
/// to keep the memory that 370 bytes a vertex would take, some 3.4 GB, which a 4 GB process meets beside the host's
/// arrays of the grid. A larger grid is refused as out of memory, with its count, before its vertices are placed.
inline constexpr int kMaxSurfaceGridPoints = 3072 * 3072;

/// The most values of a moving window that is kept in order for its median, percentiles or extremes: each costs some
/// 70 bytes of a balanced tree, and a window is never longer than its series. A longer one is refused as out of memory
/// before the tree is made.
inline constexpr int kMaxOrderedWindow = 1 << 24;

/// The most x values of a run of indices that a layer's layout model writes out: a plot area thins any run of more
/// than one and a half values a pixel, so that only a plot area without width writes more.
inline constexpr int kMaxModelRunValues = 1 << 25;
static_assert(std::int64_t{kMaxModelRunValues} * 2 > std::int64_t{kMaxCoord} * 3, "a plot area of any width thins");

/// The most copies of an image that one tiling records (`DrawArea::tileOver`). More are refused with
/// `RefusedAllocation`, before any is placed: beyond that the records run out of memory. A plot area paints more than
/// a few thousand copies of its background image as one pattern, and so never comes near this.
inline constexpr int kMaxTiles = 1 << 23;

/// More copies of a plot area's background image than this are painted as one pattern of the image, which shows the
/// same pixels and keeps a vector output to one element where copies would make it grow with the plot area.
inline constexpr int kMaxImageTiles = 4096;

/// How deep the parentheses of an arithmetic field may nest.
inline constexpr int kMaxExpressionDepth = 200;

/// The most columns or rows of a mark-up table, and the most positions in its grid.
inline constexpr int kMaxTableSide = 1 << 16;
inline constexpr int kMaxTablePositions = 1 << 20;

/// The most values of a random table, or of one result of a random series: 1 GiB of them, so that a table and the copy
/// of a column that the host is given, or a series and the host's array of it, fit together in 4 GB of address space.
/// More are refused as out of memory, before any is taken.
inline constexpr int kMaxRandomValues = 1 << 27;

/// The most values that the array calculator's `insert` of one value repeated may leave in its series: 512 MiB of them,
/// so that the host's copy of them (`Values`, `result`) fits beside them in a process of a few gigabytes. A longer
/// series is refused as out of memory, before any is taken; a series passed in to `insert` is not bounded, since its
/// values exist already.
inline constexpr int kMaxRepeatedValues = 1 << 26;

/// The most bars of a simulated price history. A longer one fails as out of memory, as one that no array holds.
inline constexpr int kMaxSimulatedBars = 1 << 20;

/// The most steps of one LOWESS fit, some two seconds of work: each pass weighs the window of every point, a step a
/// point, and each fit costs a few steps more. A larger fit is refused with `std::length_error`, before any pass.
inline constexpr long long kMaxLowessSteps = 1'200'000'000;

/// The most pixels of a host picture that the plugin makes of a chart or a drawing, or reads as a data symbol or a
/// pattern: 8192 by 8192. A larger one is refused as out of memory, with its size, before it is drawn or read: its
/// bitmap, its BMP bytes, the host's picture and the host's description of it each hold all its pixels, and four
/// copies of a larger one would take more than a gigabyte.
inline constexpr int kMaxPicturePixels = 1 << 26;

/// A data symbol with a longer side is painted at each point rather than copied from a bitmap.
inline constexpr int kMaxCopiedSymbolSide = 1024;

/// The longest side of the tile of a pattern given by its pixels. The bitmap renderer and the vector writers take a
/// tile whose sides lie within 1 and this, and whose block holds its pixels (`isPatternTile`), and make any other one
/// transparent, so that every output shows the same pattern.
inline constexpr int kMaxPatternSide = 0xFFFF;

/// The most pixels of a mark-up symbol in a dynamic colour, which needs a bitmap of its own. A larger one only takes
/// its room; other pictures and turned blocks of mark-up text are painted only where the surface shows them.
inline constexpr int kMaxOwnBitmapPixels = 1 << 24;

/// The most contour lines that a contour layer traces and draws in one paint: the levels of its colour axis with a
/// visible line that lie within the range of its values, and each of its marks and custom contours that is drawn.
/// More are refused with `std::length_error` before any is traced. Each costs a pass through the cells that it
/// crosses and its points in the display list, some 70 us and 1.7 KB on a plot area of 320 by 230 pixels, and many
/// more than the plot area has rows cannot be told apart; a colour scale of many stops still colours the layer where
/// its lines are hidden, or where its stops lie beyond the values.
inline constexpr int kMaxContourLines = 1 << 14;

}  // namespace qlx
