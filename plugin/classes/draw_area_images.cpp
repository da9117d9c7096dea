// QlpDrawAreaXRV: images in and out, and the transforms of the pixels.
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/picture_pixels.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

constexpr std::size_t kResourcesOffset = 40;

// Watch the direction of the three drawing members: merge and tile read d and change this picture,
// while clone reads this picture and changes d. The load members replace the picture and report
// failure by their result, so a script that ignores False goes on with the old picture.
void declareSources(Builder& c) {
    // The path is text and not a folderitem as in the output members, because an "@/" id or a name
    // relative to the search path is not a file location by itself.
    c.method<"load(path as string) as boolean">(
        &DrawArea::load,
        doc("Loads the image file at `path` (PNG, GIF, JPEG or BMP) as the picture, which takes its size; "
            "returns False, and changes nothing, when it cannot. A relative path is looked for along "
            "setSearchPath; \"@/\" and an id name a resource."));
    c.method<"loadGIF(path as string) as boolean">(
        &DrawArea::loadGIF,
        doc("Loads the GIF file at `path` as the picture, as load does; returns False for a file of "
            "another format."));
    c.method<"loadPNG(path as string) as boolean">(
        &DrawArea::loadPNG,
        doc("Loads the PNG file at `path` as the picture, as load does; returns False for a file of "
            "another format."));
    c.method<"loadJPG(path as string) as boolean">(
        &DrawArea::loadJPG,
        doc("Loads the JPEG file at `path` as the picture, as load does; returns False for a file of "
            "another format."));
    c.method<"loadWMP(path as string) as boolean">(&DrawArea::loadWMP,
                                                   doc("Returns False: WBMP images cannot be loaded."));
    // One binding serves both signatures, and the tags stand in the same order as the signatures:
    // S for the string, M for the MemoryBlock. Keep the two lists in step when one changes.
    c.method<"loadData(data as string, ImgType as Integer = -1) as boolean",
             "loadData(data as MemoryBlock, ImgType as Integer = -1) as boolean">(
        &DrawArea::loadData,
        tag("loadDataS, loadDataM") |
            doc("Loads the encoded image in `data` as the picture, which takes its size; returns False when "
                "it cannot. `ImgType`: -1 to take any format, or QlpBaseChartXRV.kPNG, kGIF, kJPG or kBMP to "
                "accept only that one."));
    // x and y are lengths and go through Pixels; align and transparency are a code and a level, so
    // they stay plain integers. With align 5, a d of 40 x 20 pixels placed at (100, 50) covers x
    // from 80 to 120 and y from 40 to 60. Since d is drawn at output time, changes made to it
    // after this call still show.
    c.method<"merge(d as QlpDrawAreaXRV, x as integer, y as integer, align as integer, transparency as integer)">(
        with<RequiredDrawArea, Pixels, Pixels, int, int>(&DrawArea::merge),
        doc("Draws the picture of `d`, as it is when this one is output, with its point `align` at (x, "
            "y). `align`: 1 to 9 as on a numeric keypad, 7 for the top-left corner; `transparency`: 0 "
            "opaque to 255 invisible."));
    c.method<"tile(d as QlpDrawAreaXRV, transparency as integer)">(
        with<RequiredDrawArea, int>(&DrawArea::tile),
        doc("Repeats the picture of `d` over the whole picture from its top-left corner. `transparency`: "
            "0 opaque to 255 invisible."));
    // The new sides use PixelsOrDefault where x and y use Pixels, because -1 is a mark there and
    // not a length: multiplied by a scale of 2 it would become -2 and no longer ask for the
    // picture's own side.
    c.method<
        "clone(d as QlpDrawAreaXRV, x as integer, y as integer, align as integer, newWidth as integer = -1, "
        "newHeight as integer = -1, filter as integer = 2, blur as double = 1.0)">(
        with<RequiredDrawArea, Pixels, Pixels, int, PixelsOrDefault, PixelsOrDefault, int, double>(&DrawArea::clone),
        tag("clonerb") |
            doc("Draws this picture onto `d`, scaled to `newWidth` x `newHeight` pixels, with its point "
                "`align` at (x, y). `align`: 1 to 9 as on a numeric keypad; `newWidth`, `newHeight`: -1 keeps "
                "this picture's side; `filter`, `blur`: have no effect."));
}

void declareResources(Builder& c) {
    c.resourcesProperty(kResourcesOffset);
    // Bound to the helper and not to DrawArea::setResource, since the helper first clears the area
    // stored under the id. If "logo" was a drawing area and is now given bytes, the old area
    // pointer must not stay behind, because keepsResource holds on to the newest value of an id
    // and not to both.
    c.method<"setResource(id as string, data as MemoryBlock)", "setResource(id as string, data as string)">(
        setDataResource<DrawArea>,
        keepsResource | tag("setResourceM, setResourceS") |
            doc("Registers the encoded image or font in `data` under `id`, so that a file name \"@/\" + `id` on "
                "this drawing area reads it; the drawing area keeps `data` alive, and a later call with the "
                "same id replaces it."));
    c.method<"setResource(id as string, drawArea as QlpDrawAreaXRV)">(
        [](DrawArea& area, const char* id, RequiredDrawArea image) {
            DebugTrace("n", id);
            // The mirror case: an empty block is written under the id before the area, so bytes
            // registered earlier under the same id are no longer found once their owner lets them
            // go.
            setAreaResource(area, id, image);
        },
        keepsResource | tag("setResourceD") | nilLabel("d") |
            doc("Registers the picture of `drawArea` under `id`, so that a file name \"@/\" + `id` on this "
                "drawing area shows it as it is at output time; a later call with the same id replaces it."));
    // Has to be called before the load that relies on it, as load looks for the file at once and
    // answers with its result.
    c.method<"setSearchPath(path as string)">(
        &DrawArea::setSearchPath,
        doc("Sets the folders, separated by \";\", in which this drawing area looks for relative file "
            "names."));
}

// Most transforms have two signatures, with the background as an integer or as a color. In the
// color form bgColor has no default, so a call that leaves it out matches the integer form alone.
// The parameters before bgColor lose their defaults there as well, as a required parameter cannot
// be reached by skipping optional ones. A new transform should keep to this pattern, or short
// calls become ambiguous.
void declareTransforms(Builder& c) {
    // A positive xOffset goes left but a positive yOffset goes down, so move(-10, 5) shifts the
    // picture 10 pixels right and 5 down. The offsets use RealPixels without a default mark, as -1
    // is an ordinary offset here.
    c.method<
        "move(xOffset as double, yOffset as double, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "move(xOffset as double, yOffset as double, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        with<RealPixels, RealPixels, int, int, double>(&DrawArea::move),
        doc("Shifts the picture `xOffset` pixels to the left and `yOffset` pixels down. `bgColor`: fills "
            "what the change uncovers; `filter`: a resampling filter, QlpBaseChartXRV.kBoxFilter to "
            "kBesselFilter; `blur`: above 1 widens the filter and softens the result."));
    // In contrast to move, -1 is a mark for cx and cy, hence RealPixelsOrDefault; a centre at
    // exactly -1 cannot be asked for. The angle runs counter-clockwise, while the angles of
    // angleGradientColor run clockwise, so a value shared by both needs its sign changed.
    c.method<
        "rotate(angle as double, bgColor as integer = &hFFFFFF, cx as double = -1, cy as double = -1, "
        "filter as integer = 2, blur as double = 1.0)",
        "rotate(angle as double, bgColor as color, cx as double = -1, cy as double = -1, filter as integer = 2, "
        "blur as double = 1.0)">(
        with<double, int, RealPixelsOrDefault, RealPixelsOrDefault, int, double>(&DrawArea::rotate),
        doc("Turns the picture about (`cx`, `cy`). `angle`: degrees, counter-clockwise; `cx`, `cy`: -1 "
            "for the middle of the picture; `bgColor`: fills what the change uncovers; `filter`: a "
            "resampling filter, QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the "
            "filter and softens the result."));
    c.method<"hFlip">(&DrawArea::hFlip, doc("Mirrors the picture left to right."));
    c.method<"vFlip">(&DrawArea::vFlip, doc("Mirrors the picture top to bottom."));
    // With the coefficients 1, 0, 20, 0, 1, 10 the point (5, 5) goes to (25, 15): 20 right and 10
    // down, where a positive xOffset of move would go left. Whether an inverse exists depends on a
    // e - b d alone: 2, 4 and 1, 2 for a, b and d, e give 4 - 4 = 0, and the call leaves the
    // picture alone whatever c and f are.
    c.method<
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::affineTransform,
        doc("Moves each point (x, y) of the picture to (a x + b y + c, d x + e y + f); a matrix without "
            "inverse does nothing. The coefficients are not scaled by ScaleFactor; `bgColor`: fills what "
            "the change uncovers; `filter`: a resampling filter, QlpBaseChartXRV.kBoxFilter to "
            "kBesselFilter; `blur`: above 1 widens the filter and softens the result."));
    // The coefficients describe where a result pixel is read from. With 1, 0, 20, 0, 1, 10 the
    // pixel at (5, 5) shows what was at (25, 15), so the picture moves 20 left and 10 up. With a
    // and e at 2 and the rest 0 the picture shrinks to half its size, where affineTransform would
    // double it.
    c.method<
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::rAffineTransform,
        doc("Moves each point of the picture as the inverse of affineTransform with the same coefficients "
            "would: the point that lands at (x, y) is (a x + b y + c, d x + e y + f). `bgColor`: fills "
            "what the change uncovers; `filter`: a resampling filter, QlpBaseChartXRV.kBoxFilter to "
            "kBesselFilter; `blur`: above 1 widens the filter and softens the result."));
    // Diameters are whole output pixels, bound without Pixels. In a picture of 300 x 200,
    // diameters of 200 and 200 cover x from 50 to 250 and the full height. A script that works
    // with a ScaleFactor has to enlarge them itself, or the sphere comes out too small.
    c.method<
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)">(
        &DrawArea::sphereTransform,
        doc("Maps the picture onto a sphere of `xDiameter` by `yDiameter` pixels in its middle, not "
            "scaled by ScaleFactor. It changes the rendered pixels, which SVG and PDF output do not show. "
            "`bgColor`: fills what the change uncovers; `filter`: a resampling filter, "
            "QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the filter and softens "
            "the result."));
    // The letter in the name gives the direction of the axis, and the diameter is measured across
    // it: xDiameter for the upright cylinder here, yDiameter for the lying one below. Swapping the
    // two functions would still compile, as their parameter types look alike to a script.
    c.method<
        "vCylinderTransform(xDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vCylinderTransform(xDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::vCylinderTransform,
        doc("Wraps the picture around an upright cylinder `xDiameter` pixels wide in its middle, not "
            "scaled by ScaleFactor. It changes the rendered pixels, which SVG and PDF output do not show. "
            "`bgColor`: fills what the change uncovers; `filter`: a resampling filter, "
            "QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the filter and softens "
            "the result."));
    c.method<
        "hCylinderTransform(yDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hCylinderTransform(yDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::hCylinderTransform,
        doc("Wraps the picture around a lying cylinder `yDiameter` pixels high in its middle, not scaled "
            "by ScaleFactor. It changes the rendered pixels, which SVG and PDF output do not show. "
            "`bgColor`: fills what the change uncovers; `filter`: a resampling filter, "
            "QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the filter and softens "
            "the result."));
    // The sign chooses the direction, except that -1 is taken as the mark for the full height. In
    // a picture 200 high, 150 puts the apex at y = 50 pointing up, -150 puts it at y = 150
    // pointing down, and -1 acts as 200, with the apex at the top edge.
    c.method<
        "vTriangleTransform(tHeight as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vTriangleTransform(tHeight as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::vTriangleTransform,
        doc("Narrows the picture towards an apex `tHeight` pixels above its foot (a negative value: that "
            "far below its top, pointing down; -1: its height), not scaled by ScaleFactor. It changes the "
            "rendered pixels, which SVG and PDF output do not show. `bgColor`: fills what the change "
            "uncovers; `filter`: a resampling filter, QlpBaseChartXRV.kBoxFilter to kBesselFilter; "
            "`blur`: above 1 widens the filter and softens the result."));
    // The same scheme turned sideways: in a picture 300 wide, 200 puts the apex at x = 200
    // pointing right, -200 puts it at x = 100 pointing left, and -1 acts as 300.
    c.method<
        "hTriangleTransform(tWidth as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hTriangleTransform(tWidth as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::hTriangleTransform,
        doc("Narrows the picture towards an apex `tWidth` pixels right of its left side (a negative "
            "value: that far left of its right side, pointing left; -1: its width), not scaled by "
            "ScaleFactor. It changes the rendered pixels, which SVG and PDF output do not show. "
            "`bgColor`: fills what the change uncovers; `filter`: a resampling filter, "
            "QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the filter and softens "
            "the result."));
    // The two shears are applied one after the other, not together. For the point (10, 20) with
    // 0.5 and 0.1, x becomes 10 + 0.5 * 20 = 20, then y becomes 20 + 0.1 * 20 = 22; with the old x
    // it would be 21. Both are ratios and not lengths, so no scale applies to them.
    c.method<
        "shearTransform(xShear as double, yShear as double = 0, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "shearTransform(xShear as double, yShear as double, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)">(
        &DrawArea::shearTransform,
        doc("Shears the picture: each point moves right by `xShear` times its y, then down by `yShear` "
            "times its new x. `bgColor`: fills what the change uncovers; `filter`: a resampling filter, "
            "QlpBaseChartXRV.kBoxFilter to kBesselFilter; `blur`: above 1 widens the filter and softens "
            "the result."));
    // The color form needs all five leading values, for instance waveTransform(40, 5, 0, 0, False,
    // &cFFFFFF), since none of them has a default there. A script that switches longitudinal on
    // should not expect startAngle to shift the ripple.
    c.method<
        "waveTransform(period as integer, amplitude as double, direction as double = 0, startAngle as double = 0, "
        "longitudinal as boolean=false, bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "waveTransform(period as integer, amplitude as double, direction as double, startAngle as double, "
        "longitudinal as boolean, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::waveTransform,
        doc("Ripples the picture. `period`: the wave length and `amplitude` the height, pixels not scaled "
            "by ScaleFactor; `direction`: degrees, 0 moves points up and down, 90 left and right; "
            "`startAngle`: the phase, degrees; `longitudinal`: points move along the wave by a "
            "triangle-shaped displacement, in place of across it by a sine, and `startAngle` is not used. "
            "It changes the rendered pixels, which SVG and PDF output do not show. `bgColor`: fills what "
            "the change uncovers; `filter`: a resampling filter, QlpBaseChartXRV.kBoxFilter to "
            "kBesselFilter; `blur`: above 1 widens the filter and softens the result."));
}

// The type list does two jobs here: it turns the folderitem into a path, and for names such as
// outGIF it picks the overload that writes a file from the one that returns bytes. Dropping it
// would leave the address of an overloaded function ambiguous.
void declareFileOutput(Builder& c) {
    // This is the one output member that looks at the extension: a file named chart.txt gets PNG
    // data. The members below write their own format whatever the file is called.
    c.method<"out(file as folderitem) as boolean">(
        with<Path>(&DrawArea::out),
        doc("Writes the picture to `file` in the format that its extension names (.png, .gif, .jpg, "
            ".jpeg, .bmp, .wbmp, .svg, .svgz, .pdf), PNG for any other; returns whether it succeeded."));
    // GIF stores each side in 16 bits, which gives the limit of 2^16 - 1 = 65535.
    c.method<"outGIF(file as folderitem) as boolean">(
        with<Path>(&DrawArea::outGIF),
        doc("Writes the picture to `file` as GIF; returns whether it succeeded: False for a side longer than "
            "65535 pixels, which GIF cannot hold."));
    c.method<"outPNG(file as folderitem) as boolean">(
        with<Path>(&DrawArea::outPNG), doc("Writes the picture to `file` as PNG; returns whether it succeeded."));
    c.method<"outWMP(file as folderitem) as boolean">(
        with<Path>(&DrawArea::outWMP),
        doc("Writes the picture to `file` as WBMP, in black and white; returns whether it succeeded."));
    c.method<"outBMP(file as folderitem) as boolean">(
        with<Path>(&DrawArea::outBMP), doc("Writes the picture to `file` as BMP; returns whether it succeeded."));
    c.method<"outPDF(file as folderitem) as boolean">(
        with<Path>(&DrawArea::outPDF), doc("Writes the picture to `file` as PDF; returns whether it succeeded."));
    c.method<"outJPG(file as folderitem, quality as integer = 80) as boolean">(
        with<Path, int>(&DrawArea::outJPG),
        doc("Writes the picture to `file` as JPEG; returns whether it succeeded: False for a side longer than "
            "65500 pixels, which JPEG cannot hold. `quality`: 0 to 100."));
    c.method<"outSVG(file as folderitem, options as string = \"\") as boolean">(
        with<Path, const char*>(&DrawArea::outSVG),
        doc("Writes the picture to `file` as SVG; returns whether it succeeded. `options`: output options "
            "as setOutputOptions takes them, \"compress\" among them for gzip-compressed SVG."));
}

// These share their script names with the file members and differ in arguments and result, so the
// tags end in 2 to tell them apart. The strings hold encoded bytes and not readable text, and
// failure shows as Nil where the file members return False. There is no counterpart of out, whose
// format comes from a file extension.
void declareMemoryOutput(Builder& c) {
    c.method<"outGIF as string">(
        with<>(&DrawArea::outGIF),
        tag("outGIF2") | doc("Returns the picture encoded as GIF, or Nil when that fails, as it does for a "
                             "side longer than 65535 pixels."));
    c.method<"outPNG as string">(with<>(&DrawArea::outPNG),
                                 tag("outPNG2") | doc("Returns the picture encoded as PNG, or Nil when that fails."));
    c.method<"outWMP as string">(
        with<>(&DrawArea::outWMP),
        tag("outWMP2") | doc("Returns the picture encoded as WBMP, in black and white, or Nil when that fails."));
    c.method<"outBMP as string">(with<>(&DrawArea::outBMP),
                                 tag("outBMP2") | doc("Returns the picture encoded as BMP, or Nil when that fails."));
    c.method<"outPDF as string">(
        with<>(&DrawArea::outPDF),
        tag("outPDF2") | doc("Returns the picture as a PDF document, or Nil when that fails."));
    c.method<"outJPG(quality as integer = 80) as string">(
        with<int>(&DrawArea::outJPG),
        tag("outJPG2") | doc("Returns the picture encoded as JPEG, or Nil when that fails, as it does for a "
                             "side longer than 65500 pixels. `quality`: 0 to 100."));
    // The single string is the options and not a file name: outSVG("compress") returns a
    // compressed document and writes no file. In the file form the options come second.
    c.method<"outSVG(options as string = \"\") as string">(
        with<TextOrNil>(&DrawArea::outSVG),
        tag("outSVG2") |
            doc("Returns the picture as an SVG document, or Nil when that fails. `options`: output options as "
                "setOutputOptions takes them, \"compress\" among them for gzip-compressed SVG."));
    // The lambda hands back BMP bytes, while the signature declares a picture, so the result has
    // to be turned into one after the lambda returns. Because it goes through outBMP, a palette
    // mode set for BMP output applies here too.
    c.method<"outPicture as picture">(
        [](DrawArea& area) {
            refuseUnlessPictureFits(area.getWidth(), area.getHeight());  // before its pixels are replayed
            return area.outBMP();
        },
        doc("Returns the picture as a Picture of its own pixel size, or Nil when that fails."));
}

// Apart from reduceColors, these store settings that a later output reads, so they must come
// before the output call they are meant for.
void declareOutputOptions(Builder& c) {
    // Without a leading sign the text replaces the options set so far: "dpi=150" followed by
    // "width=300" leaves the width alone, while "+width=300" keeps both. As SVG and PDF output
    // clear them, a script that writes two PDF files has to set them again before the second.
    c.method<"setOutputOptions(options as string)">(
        &DrawArea::setOutputOptions,
        doc("Sets options of the next output, as \"name=value\" items separated by \";\", for instance "
            "\"bitmap\" (SVG and PDF show the rendered pixels), \"dpi=\" or \"width=\"; a leading \"+\" adds to "
            "the options, \"-\" takes from them. An SVG or PDF output clears them."));
    c.method<"setPaletteMode(value as integer)">(
        &DrawArea::setPaletteMode,
        doc("Sets whether PNG and BMP output use a palette: QlpBaseChartXRV.kTryPalette (the default: "
            "when the colours fit), kForcePalette or kNoPalette."));
    // Matters only where a palette image is made. With kNoPalette it has no bearing on PNG or BMP,
    // but GIF images hold palette colours in any case and still depend on it.
    c.method<"setDitherMethod(value as integer)">(
        &DrawArea::setDitherMethod,
        doc("Sets how the colours are reduced for a palette image: QlpBaseChartXRV.kQuantize (the "
            "default), kOrderedDither or kErrorDiffusion."));
    // Takes an integer as well as a color because -1 and -2 are codes, which a color value could
    // not express.
    c.method<"setTransparentColor(value as integer|color)">(
        &DrawArea::setTransparentColor,
        doc("Sets the colour that output shows as transparent, QlpBaseChartXRV.kTransparent (the default) "
            "for none; -1 asks for an alpha channel, -2 for one only where the background is not opaque."));
    c.method<"setInterlace(value as boolean)">(
        &DrawArea::setInterlace, doc("Sets whether GIF and PNG output are interlaced and JPEG output progressive."));
    // Unlike the settings above it acts at once, as the returned count shows, and there is no
    // later call that brings the lost colours back.
    c.method<"reduceColors(colorCount as integer, blackAndWhite as boolean=false) as integer">(
        &DrawArea::reduceColors,
        doc("Reduces the picture to at most `colorCount` colours, black and white with `blackAndWhite`, "
            "and returns how many remain. It changes the rendered pixels, which SVG and PDF output do not "
            "show."));
}

void declare(Builder& c) {
    declareSources(c);
    declareResources(c);
    declareTransforms(c);
    declareFileOutput(c);
    declareMemoryOutput(c);
    declareOutputOptions(c);
}

// Constructed at static initialisation, as is the object for the same class in
// draw_area_colors.cpp. The order between two source files is unspecified, so neither declare may
// count on the members of the other being registered already.
const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
