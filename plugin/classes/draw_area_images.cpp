// QlpDrawAreaXRV: images in and out, and the transforms of the pixels.
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

constexpr std::size_t kResourcesOffset = 40;

void declareSources(Builder& c) {
    c.method<"load(path as string) as boolean">(&DrawArea::load);
    c.method<"loadGIF(path as string) as boolean">(&DrawArea::loadGIF);
    c.method<"loadPNG(path as string) as boolean">(&DrawArea::loadPNG);
    c.method<"loadJPG(path as string) as boolean">(&DrawArea::loadJPG);
    c.method<"loadWMP(path as string) as boolean">(&DrawArea::loadWMP);
    c.method<"loadData(data as string, ImgType as Integer = -1) as boolean",
             "loadData(data as MemoryBlock, ImgType as Integer = -1) as boolean">(&DrawArea::loadData,
                                                                                  tag("loadDataS, loadDataM"));
    c.method<"merge(d as QlpDrawAreaXRV, x as integer, y as integer, align as integer, transparency as integer)">(
        with<RequiredDrawArea, Pixels, Pixels, int, int>(&DrawArea::merge));
    c.method<"tile(d as QlpDrawAreaXRV, transparency as integer)">(with<RequiredDrawArea, int>(&DrawArea::tile));
    c.method<
        "clone(d as QlpDrawAreaXRV, x as integer, y as integer, align as integer, newWidth as integer = -1, "
        "newHeight as integer = -1, filter as integer = 2, blur as double = 1.0)">(
        with<RequiredDrawArea, Pixels, Pixels, int, PixelsOrDefault, PixelsOrDefault, int, double>(&DrawArea::clone),
        tag("clonerb"));
}

void declareResources(Builder& c) {
    c.resourcesProperty(kResourcesOffset);
    c.method<"setResource(id as string, data as MemoryBlock)", "setResource(id as string, data as string)">(
        setDataResource<DrawArea>, keepsResource | tag("setResourceM, setResourceS"));
    c.method<"setResource(id as string, drawArea as QlpDrawAreaXRV)">(
        [](DrawArea& area, const char* id, RequiredDrawArea image) {
            DebugTrace("n", id);
            setAreaResource(area, id, image);
        },
        keepsResource | tag("setResourceD") | nilLabel("d"));
    c.method<"setSearchPath(path as string)">(&DrawArea::setSearchPath);
}

void declareTransforms(Builder& c) {
    c.method<
        "move(xOffset as double, yOffset as double, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "move(xOffset as double, yOffset as double, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        with<RealPixels, RealPixels, int, int, double>(&DrawArea::move));
    c.method<
        "rotate(angle as double, bgColor as integer = &hFFFFFF, cx as double = -1, cy as double = -1, "
        "filter as integer = 2, blur as double = 1.0)",
        "rotate(angle as double, bgColor as color, cx as double = -1, cy as double = -1, filter as integer = 2, "
        "blur as double = 1.0)">(
        with<double, int, RealPixelsOrDefault, RealPixelsOrDefault, int, double>(&DrawArea::rotate));
    c.method<"hFlip">(&DrawArea::hFlip);
    c.method<"vFlip">(&DrawArea::vFlip);
    c.method<
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "affineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)">(&DrawArea::affineTransform);
    c.method<
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "rAffineTransform(a as double, b as double, c as double, d as double, e as double, f as double, "
        "bgColor as color, filter as integer = 2, blur as double = 1.0)">(&DrawArea::rAffineTransform);
    c.method<
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "sphereTransform(xDiameter as integer, yDiameter as integer, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)">(&DrawArea::sphereTransform);
    c.method<
        "vCylinderTransform(xDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vCylinderTransform(xDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::vCylinderTransform);
    c.method<
        "hCylinderTransform(yDiameter as integer, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hCylinderTransform(yDiameter as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::hCylinderTransform);
    c.method<
        "vTriangleTransform(tHeight as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "vTriangleTransform(tHeight as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::vTriangleTransform);
    c.method<
        "hTriangleTransform(tWidth as integer = -1, bgColor as integer = &hFFFFFF, filter as integer = 2, "
        "blur as double = 1.0)",
        "hTriangleTransform(tWidth as integer, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::hTriangleTransform);
    c.method<
        "shearTransform(xShear as double, yShear as double = 0, bgColor as integer = &hFFFFFF, "
        "filter as integer = 2, blur as double = 1.0)",
        "shearTransform(xShear as double, yShear as double, bgColor as color, filter as integer = 2, "
        "blur as double = 1.0)">(&DrawArea::shearTransform);
    c.method<
        "waveTransform(period as integer, amplitude as double, direction as double = 0, startAngle as double = 0, "
        "longitudinal as boolean=false, bgColor as integer = &hFFFFFF, filter as integer = 2, blur as double = 1.0)",
        "waveTransform(period as integer, amplitude as double, direction as double, startAngle as double, "
        "longitudinal as boolean, bgColor as color, filter as integer = 2, blur as double = 1.0)">(
        &DrawArea::waveTransform);
}

void declareFileOutput(Builder& c) {
    c.method<"out(file as folderitem) as boolean">(with<Path>(&DrawArea::out));
    c.method<"outGIF(file as folderitem) as boolean">(with<Path>(&DrawArea::outGIF));
    c.method<"outPNG(file as folderitem) as boolean">(with<Path>(&DrawArea::outPNG));
    c.method<"outWMP(file as folderitem) as boolean">(with<Path>(&DrawArea::outWMP));
    c.method<"outBMP(file as folderitem) as boolean">(with<Path>(&DrawArea::outBMP));
    c.method<"outPDF(file as folderitem) as boolean">(with<Path>(&DrawArea::outPDF));
    c.method<"outJPG(file as folderitem, quality as integer = 80) as boolean">(with<Path, int>(&DrawArea::outJPG));
    c.method<"outSVG(file as folderitem, options as string = \"\") as boolean">(
        with<Path, const char*>(&DrawArea::outSVG));
}

void declareMemoryOutput(Builder& c) {
    c.method<"outGIF as string">(with<>(&DrawArea::outGIF), tag("outGIF2"));
    c.method<"outPNG as string">(with<>(&DrawArea::outPNG), tag("outPNG2"));
    c.method<"outWMP as string">(with<>(&DrawArea::outWMP), tag("outWMP2"));
    c.method<"outBMP as string">(with<>(&DrawArea::outBMP), tag("outBMP2"));
    c.method<"outPDF as string">(with<>(&DrawArea::outPDF), tag("outPDF2"));
    c.method<"outJPG(quality as integer = 80) as string">(with<int>(&DrawArea::outJPG), tag("outJPG2"));
    c.method<"outSVG(options as string = \"\") as string">(with<TextOrNil>(&DrawArea::outSVG), tag("outSVG2"));
    c.method<"outPicture as picture">(with<>(&DrawArea::outBMP));
}

void declareOutputOptions(Builder& c) {
    c.method<"setOutputOptions(options as string)">(&DrawArea::setOutputOptions);
    c.method<"setPaletteMode(value as integer)">(&DrawArea::setPaletteMode);
    c.method<"setDitherMethod(value as integer)">(&DrawArea::setDitherMethod);
    c.method<"setTransparentColor(value as integer|color)">(&DrawArea::setTransparentColor);
    c.method<"setInterlace(value as boolean)">(&DrawArea::setInterlace);
    c.method<"reduceColors(colorCount as integer, blackAndWhite as boolean=false) as integer">(&DrawArea::reduceColors);
}

void declare(Builder& c) {
    declareSources(c);
    declareResources(c);
    declareTransforms(c);
    declareFileOutput(c);
    declareMemoryOutput(c);
    declareOutputOptions(c);
}

const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin
