/*
 * Holds the lighting of both sides of a surface and works out the brightness of a face and the
 * colour of a line on the back. The back is in one of three modes: the front's lighting times a
 * factor, a lighting of its own, or one flat colour. The setters switch between them through
 * `backHasOwnLight_` and `backColor_`, so the order in which they are called matters.
 */
#include "engine/threed/surface/surface_lighting.h"

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

void takeGiven(PhongLighting& light, const PhongLighting& given) {
    for (const auto term :
         {&PhongLighting::ambient, &PhongLighting::diffuse, &PhongLighting::specular, &PhongLighting::shininess}) {
        // Zero counts as given, so a term can be switched off.
        if (given.*term >= 0) light.*term = given.*term;
    }
}

/// The brightness of a face that is tilted as most are.
double typicalIntensity(const PhongLighting& light) {
    constexpr double kTypicalTilt = 0.7;
    return light.ambient + kTypicalTilt * light.diffuse;
}

}  // namespace

void SurfaceLighting::setFront(const PhongLighting& light) {
    takeGiven(front_, light);
}

void SurfaceLighting::setBack(const PhongLighting& light) {
    takeGiven(back_, light);
    // Only a diffuse term ends the dimming. An ambient term alone removes the flat colour but
    // remains a factor on the front's lighting.
    if (light.diffuse >= 0) backHasOwnLight_ = true;
    if (light.ambient >= 0) backColor_.reset();
}

void SurfaceLighting::setBackBrightness(double brightness) {
    back_.ambient = brightness;
    backHasOwnLight_ = false;
    backColor_.reset();
}

void SurfaceLighting::setBackColor(Color color) {
    backColor_ = color;
    backHasOwnLight_ = false;
}

double SurfaceLighting::intensity(const Scene3D& scene, const Vector3& normal, bool front) const {
    constexpr double kSceneLight = 0.5;
    if (!front && backColor_) return 1;
    const bool dimmed = !front && !backHasOwnLight_;
    const PhongLighting& light = front || dimmed ? front_ : back_;
    // The front gets a gain of 1 / 0.5 = 2, and a back dimmed by 0.5 a gain of 1. Shininess is an
    // exponent and is not scaled.
    const double gain = (dimmed ? back_.ambient : 1) / kSceneLight;
    // A negative diffuse term lights the side that the normal points away from.
    const double diffuse = front ? light.diffuse : -light.diffuse;
    return scene.lightIntensity(normal, {gain * light.ambient, gain * diffuse, gain * light.specular, light.shininess});
}

Color SurfaceLighting::backSideLineColor(DrawArea& area, Color color) const {
    constexpr Color kBlack = 0;
    if (backColor_) return *backColor_;
    if (!backHasOwnLight_) return area.adjustBrightness(color, back_.ambient);
    // A line has no normal to light, so the ratio of two typical intensities stands in: 0.5 for
    // the back against 0.5 + 0.7 * 0.5 = 0.85 for the front darkens it to about 0.59.
    const double back = typicalIntensity(back_);
    const double front = typicalIntensity(front_);
    if (back == 0) return kBlack;
    return front == 0 ? color : area.adjustBrightness(color, back / front);
}

}  // namespace qlx
