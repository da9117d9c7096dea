#pragma once

#include <array>
#include <vector>

// Effect codes: the integers that every box takes as its "raised effect". A small positive or negative number is a
// raised or sunken bevel of that width; the functions here pack the richer effects and take them apart again.

namespace qlx {

/// A brightness (1 = unchanged) in 8 bits: hundredths up to 1, and ever coarser steps above.
int encodeBrightness(double brightness);
double decodeBrightness(int code);

/// A flat border in the edge colour, inside the box for a positive thickness and outside for a negative one.
int flatBorder(int thickness);
/// Directions are keypad codes. A positive `raisedEffect` is in pixels, a negative one in percent of the box.
int glassEffect(int glareSize = 3, int glareDirection = 8, int raisedEffect = 5);
int softLighting(int direction = 8, int raisedEffect = 4);
int cylinderEffect(int orientation = 5, double ambientIntensity = 0.5, double diffuseIntensity = 0.5,
                   double specularIntensity = 0.75, int shininess = 8);
int phongLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 0.75,
                  int shininess = 8);
int barLighting(double startBrightness = 0.75, double endBrightness = 1.5);

bool isBarLighting(int code);
/// True for the codes of `cylinderEffect` and `phongLighting`.
bool isCylinderLighting(int code);
bool isFlatBorder(int code);
/// True when the effect changes the fill: cylinder lighting, glass or soft lighting.
bool isShadedEffect(int code);
/// Gives a lighting code that has no orientation yet the one of a keypad direction; other codes are unchanged.
int orientEffect(int code, int direction);

/// The orientations of a lighting code.
inline constexpr int kLightAcrossHeight = 0x20000000;
inline constexpr int kLightAcrossWidth = 0x40000000;
inline constexpr int kLightAcrossLongerSide = 0x60000000;

constexpr int lightingClass(int code) {
    return code & kLightAcrossLongerSide;
}

/// The lighting model of a cylinder or Phong code.
struct PhongLighting {
    double ambient = 0;
    double diffuse = 0;
    double specular = 0;
    double shininess = 1;
};
PhongLighting unpackPhongLighting(int code);

/// Brightness stops across a cylinder that is lit from the direction (dx, dy), whose length sets their number.
/// Empty for (0, 0).
std::vector<int> cylinderLightingStops(int code, double dx, double dy);
/// The two brightness stops of a bar lighting code, times `scale`. A negative scale gives the flatter lighting of a
/// face that is seen from the side.
std::array<int, 4> barLightingStops(int code, double scale);

/// The fields of a bevel code, which is any effect code for which `isCylinderLighting` is false.
struct BevelCode {
    enum class GlareSide { Top, Left, Bottom, Right };

    explicit BevelCode(int code);

    /// The bevel's width in pixels on a box whose smaller side is given.
    int widthOn(int smallerSide) const;

    bool none = true;       ///< the code is 0
    bool sunken = false;    ///< the code is negative
    bool flat = false;      ///< a flat border instead of a bevel
    int border = 0;         ///< the thickness field as it stands
    bool relative = false;  ///< `border` up to 50 is a percentage, above that 50 + pixels
    bool softRamp = false;  ///< the bevel fades inward
    int glareMode = 0;      ///< 0 none, 1 a lit fill, 2 and 3 also a small or large glare
    GlareSide glareSide = GlareSide::Top;
    bool noTop = false;
    bool lightRight = false;
    bool lightBottom = false;
    bool darkLeft = false;
};

}  // namespace qlx
