// Host classes over toy wrappers, which use every kind of row and report what reaches them.
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/host_arrays.h"

namespace qlx::plugin {
namespace {

// Collects the names of destroyed objects in the order they die, each followed by a space. The
// shared method `deaths` hands the text over and empties it, so a reading covers just the deaths
// since the one before.
std::string deaths;

/// Notes its death.
struct Named {
    explicit Named(const char* itsName) : name(itsName) {}
    virtual ~Named() { deaths += name + " "; }
    std::string name;
};

// Adds nothing to `Named` but a type of its own, so that draw areas and texts can be bound to
// different host classes.
struct Area : Named {
    using Named::Named;
};

struct Box {
    int width = 0;
    void setWidth(int pixels) { width = pixels; }
    // Shares its name with the setter above, so a row that binds one has to pick it by parameter
    // types. The factor makes the choice visible: 3 and 2 leave a width of 6, where the other
    // overload would leave 3.
    void setWidth(int pixels, int factor) { width = pixels * factor; }
    int getWidth() const { return width; }
};

// The title is part of the axis, so a pointer to it is good only while the axis lives.
struct Axis {
    Box title;
};

// The virtual destructor makes the type polymorphic, so the class of a layer can be told at run
// time from a plain `Layer*`.
struct Layer {
    virtual ~Layer() = default;
    Box label;
};

/// Stands before `Layer`, so that the two views of a line layer have different addresses.
struct Padding {
    virtual ~Padding() = default;
    // Read back by `depth`. If a `Layer*` were taken for a `LineLayer*` without moving the
    // address, something other than 7 would come out.
    int depth = 7;
};

struct LineLayer : Padding, Layer {};
struct ScatterLayer : LineLayer {};

// The axes, the area and the layer are embedded and die with the chart. Members go in reverse
// order before the base notes its own name, so a chart "c" that has made its panel leaves "area
// panel area c " in `deaths`.
struct Chart : Named {
    using Named::Named;
    Axis axes[2];
    Area area{"area"};
    ScatterLayer layer;
    std::unique_ptr<Chart> panel;
};

struct Control {};

// Writes each element followed by a semicolon, so 1 and 2 give "1;2;". An array without data
// starts with "null", which tells it from an empty one that has a buffer.
template <class Elements, class ToText>
std::string joined(Elements elements, ToText toText) {
    std::string text = elements.data ? "" : "null";
    for (const auto& element : elements) text += toText(element) + ";";
    return text;
}

// The brackets keep an empty text, "[]", apart from a null pointer.
std::string textOf(const char* text) {
    return text ? "[" + std::string(text) + "]" : "null";
}

std::string intsOf(IntArray values) {
    return joined(values, [](int value) { return std::to_string(value); });
}

// Throws a different kind of exception for each number, so that the translation into host
// exceptions can be tried one by one. Cases 7 and 8 have no break and rely on `failOutOfBounds`
// not returning; other numbers throw a plain int, which is no `std::exception`.
void throwNumber(int number) {
    switch (number) {
        case 0: throw std::bad_alloc();
        case 1: throw std::range_error("r");
        case 2: throw std::out_of_range("o");
        case 3: throw std::overflow_error("");
        case 4: throw std::underflow_error("u");
        case 5: throw std::bad_cast();
        case 6: throw std::length_error("vector too long");
        case 7: failOutOfBounds(5, 0, 3, "index", "Node");
        case 8: failOutOfBounds(-1, 0, 3, nullptr, nullptr);
        default: throw number;
    }
}

// These rows are shared, so they need no chart object. They mostly echo what the conversion of an
// argument delivered, as text or as the value itself.
void declareConversions(ClassBuilder<Chart>& c) {
    c.sharedProperty<"ScaleFactor as Double">(scaleFactor, setScaleFactor);
    // The flag goes through lambdas because its value has to be loaded into a plain bool to serve
    // as the property's result.
    c.sharedProperty<"Debugging as Boolean">([] { return Debugging.load(); }, [](bool on) { Debugging = on; }, hidden);
    c.constants({"kTopLeft = 7", "kTransparent = &hff000000"});
    c.sharedMethod<"deaths as string">([] { return std::exchange(deaths, ""); });
    // The comma expression gives the lambda its declared double result; the 1.0 itself is not
    // reached, as each number throws.
    c.sharedMethod<"throwNumber(number as integer) as double">([](int number) { return throwNumber(number), 1.0; });

    // All four are integers to the host but arrive through four different conversions. The answer
    // lists them in order, so the effect of each can be read off.
    c.sharedMethod<"pixels(a as integer, b as integer, c as integer, d as integer) as string">(
        [](Pixels a, PixelsOrDefault b, PixelsOrNegative c, SymbolSize d) {
            const int values[] = {a, b, c, d};
            return intsOf(values);
        });
    c.sharedMethod<"sum(a as double, b as double = 0.5) as double">(
        [](RealPixels a, RealPixelsOrDefault b) { return a + b; });
    c.sharedMethod<"code(c as integer|color) as integer">([](int code) { return code; });
    // Twelve parameters of mixed kinds are more than common calling conventions pass in registers,
    // so some travel on the stack. The quoted default holds a comma and a bracket, which must not
    // end the parameter when the declaration is read. Left out, `k` is 16.
    c.sharedMethod<
        "many(a as integer, b as double, c as integer, d as double, e as integer, f as integer, g as integer, "
        "h as integer, i as boolean, j as double, k as integer = &h10, l as string = \"a,b)\") as string">(
        [](int a, double b, int c, double d, int e, int f, int g, int h, bool i, double j, int k, const char* l) {
            const int values[] = {a, int(b), c, int(d), e, f, g, h, i, int(j), k};
            return intsOf(values) + l;
        });
    // The two parameters differ only in their C++ type, and `textOf` shows for each whether it got
    // a null pointer or an empty text.
    c.sharedMethod<"texts(a as string, b as string) as string">(
        [](const char* a, TextOrNil b) { return textOf(a) + textOf(b); });
    // The text is two bytes of UTF-8 outside ASCII, so a lost encoding or a length counted in
    // characters would show.
    c.sharedMethod<"answer(byref text as string)">([](TextOut text) { text.set("\xC3\xA9"); });
    c.sharedMethod<"path(file as folderitem) as string", "path(file as string) as string">(
        [](Path path) { return textOf(path); });
    c.sharedMethod<"bytes(data as string) as string", "bytes(data as MemoryBlock) as MemoryBlock">(
        [](MemBlock data) { return data; });

    c.sharedMethod<"doubles(a() as double) as double()", "doubles(a() as dateTime) as double()",
                   "doubles(a() as date) as double()">([](DoubleArray values) { return values; });
    // Given the same host array twice, this is true only if both conversions point at the array's
    // own storage, that is, if neither made a copy.
    c.sharedMethod<"isInPlace(a() as double, b() as double) as boolean">(
        [](DoubleArray view, DoubleStorage storage) { return view.data == storage.data; });
    c.sharedMethod<"ints(a() as integer|color) as integer()">([](IntArray a) { return a; });
    c.sharedMethod<"strings(a() as string) as string", "strings(a() as folderitem) as string">(
        [](StringArray texts) { return joined(texts, textOf); });
    c.sharedMethod<"gather(a as QlpDrawAreaXRV, b as QlpDrawAreaXRV) as string">([](Object<Area> a, Object<Area> b) {
        // An upper bound of -1 is an empty array. After the two appends the bound is 1, and the
        // append to a null array must not change that, so the expected text is "1;same;same".
        const ObjectRef array = NewObjectArray(-1);
        for (const HostObject object : {a.hostObject(), b.hostObject()}) AppendArrayObject(array.get(), object);
        AppendArrayObject(nullptr, a.hostObject());
        std::string text = std::to_string(ArrayUBound(array.get()));
        for (HostInteger i = 0; const HostObject expected : {a.hostObject(), b.hostObject()}) {
            text += REALGetArrayValueObject(array.get(), i++).get() == expected ? ";same" : ";other";
        }
        return text;
    });

    c.sharedMethod<"decode(bmp as string) as picture">([](MemBlock bmp) { return bmp; }, scaledResult);
    c.sharedMethod<"colors(pic as Picture) as integer()">([](PicturePixels pixels) { return pixels.colors; });
    c.sharedMethod<"width(pic as Picture) as integer">([](PicturePixels pixels) { return pixels.width; });
}

void declareChart(ClassBuilder<Chart>& c) {
    declareConversions(c);
    // A `unique_ptr` as result hands the object over to the host object. The rows below that
    // return plain pointers only lend parts of the chart.
    c.constructor<"Constructor(name as string)">([](const char* name) { return std::make_unique<Chart>(name); });
    c.destructorMethod("ChartDestructor");
    c.handleProperty();
    c.resourcesProperty(216);

    c.property<"xAxis as QlpAxisXRV">([](Chart& chart) { return &chart.axes[0]; }, cached("xAxis"));
    // Returns the second axis but files it under the name that the `xAxis` property uses, so
    // reading the property afterwards tells whether the cached object or `axes[0]` answers.
    c.method<"newAxis as QlpAxisXRV">([](Chart& chart) { return &chart.axes[1]; }, replacesCached("xAxis"));
    // The index is used as it comes; only 0 and 1 lie inside the array.
    c.method<"axis(i as integer) as QlpAxisXRV">([](Chart& chart, int i) { return &chart.axes[i]; },
                                                 cachedWhileSame("axis"));
    // The written result type turns the scatter layer into a plain `Layer*`, so its host class can
    // be found only from the type at run time.
    c.method<"layer as QlpLayerXRV">([](Chart& chart) -> Layer* { return &chart.layer; }, noTag);
    c.method<"area as QlpDrawAreaXRV">([](Chart& chart) { return &chart.area; });
    // The panel is made at the first call and the same pointer is returned from then on.
    c.method<"panel as QlpBaseChartXRV">([](Chart& chart) {
        if (!chart.panel) chart.panel = std::make_unique<Chart>("panel");
        return chart.panel.get();
    });
    c.method<"use(d as QlpDrawAreaXRV)">([](Chart&, Required<Area, "DrawArea is nil.">) {}, holdsArguments);
    c.method<"find(d as QlpDrawAreaXRV) as QlpDrawAreaXRV">(
        [](Object<Chart> self, Area* area) { return self.findHeld(area); });
    // Ownership of the area moves to the host object, and the moment it is let go can be read from
    // "litter" appearing in `deaths`.
    c.method<"litter">([](Object<Chart> self) { self.releaseLater(std::make_unique<Area>("litter")); });
    c.method<"setResource(id as string, data as string)", "setResource(id as string, data as MemoryBlock)">(
        [](Chart&, const char*, MemBlock) {}, keepsResource | tag("setResourceS, setResourceM"));
    c.method<"setResource(id as string, d as QlpDrawAreaXRV)">([](Chart&, const char*, Area*) {}, keepsResource);
}

void declareArea(ClassBuilder<Area>& c) {
    c.constructor<"Constructor(name as string)">([](const char* name) { return std::make_unique<Area>(name); });
    // Makes a new text at each call and gives it away, unlike the chart's `area`, which stays the
    // chart's.
    c.method<"text as QlpTTFTextXRV">([](Area&) { return std::make_unique<Named>("text"); });
}

void declareText(ClassBuilder<Named>& c) {
    // Takes the host object and not the `Named` inside it, because it is the host object that has
    // to let go.
    c.method<"destroy">([](Object<Named> self) { self.release(); });
}

void declareAxis(ClassBuilder<Axis>& c) {
    c.emptyConstructor();
    c.method<"title as QlpTextBoxXRV">([](Axis& axis) { return &axis.title; });
}

void declareBox(ClassBuilder<Box>& c) {
    // `setWidth` is overloaded, so its bare address would be ambiguous; `with` names the parameter
    // types of the overload meant.
    c.method<"setWidth(w as integer, c as color = &cFFFFFFFF)">(with<int, int>(&Box::setWidth), deprecated);
    c.method<"setWidth(w as Integer|Color)">(with<Pixels>(&Box::setWidth), tag(",setWidthC"));
    c.property<"Width as Integer">(&Box::getWidth, with<Pixels>(&Box::setWidth), scaledResult);
}

void declareLayer(ClassBuilder<Layer>& c) {
    // The label sits inside a layer that itself sits inside the chart, so neither may be used once
    // the chart is gone.
    c.method<"label as QlpTextBoxXRV">([](Layer& layer) { return &layer.label; }, ownedByOwner);
}

void declareLineLayer(ClassBuilder<LineLayer, Layer>& c) {
    c.method<"depth as integer">([](LineLayer& layer) { return layer.depth; });
}

// Without rows of its own, the class is there to inherit over two steps, from the line layer and
// through it from the layer.
void declareScatterLayer(ClassBuilder<ScatterLayer, LineLayer>&) {}

void declareControl(ClassBuilder<Control>& c) {
    c.constructor<"Constructor">([] { return std::make_unique<Control>(); });
    c.objectProperty<"Chart as QlpBaseChartXRV">(32, [](Control&, Chart*) {});
}

const HostClass kClasses[] = {
    {"QlpBaseChartXRV", "basechart", declareChart},
    {"QlpDrawAreaXRV", "ptr", declareArea},
    {"QlpTTFTextXRV", "ptr", declareText},
    {"QlpAxisXRV", "ptr", declareAxis},
    {"QlpTextBoxXRV", "textbox", declareBox},
    {"QlpLayerXRV", "layer", declareLayer},
    {"QlpLineLayerXRV", "linelayer", declareLineLayer},
    {"QlpScatterLayerXRV", "scatterlayer", declareScatterLayer},
    {"QlpViewPortControlBaseXRV", "ptr", declareControl},
};

// A row whose declaration does not fit its C++ types does not compile.
using Row = Typed<void*, double, Pixels, DoubleArray>;
// The result is a double and the parameters are `Pixels` and `DoubleArray`. Defaults and letter
// case do not matter, and an array of dates fits where doubles are read.
static_assert(Row::fits(signatureOf("f(a as Integer = -1, b() as date) as double")));
// The rows that must not fit each have one thing wrong: a double for pixels, a single value for an
// array, a parameter missing, another result, and a misspelt type.
static_assert(!Row::fits(signatureOf("f(a as double, b() as double) as double")));
static_assert(!Row::fits(signatureOf("f(a as integer, b as double) as double")));
static_assert(!Row::fits(signatureOf("f(a as integer) as double")));
static_assert(!Row::fits(signatureOf("f(a as integer, b() as double) as integer")));
static_assert(!Row::fits(signatureOf("f(a as intger, b() as double) as double")));

// A type written "integer|color" stands for both twins, in the letter case written; quoted text is not read.
constexpr Literal kTwins = "f(a as Integer|Color, b() as integer|color, s as string = \"integer|color\")";
static_assert(std::string_view(kTwinOf<kTwins, Twin::Integer>.text) ==
              "f(a as Integer, b() as integer, s as string = \"integer|color\")");
static_assert(std::string_view(kTwinOf<kTwins, Twin::Color>.text) ==
              "f(a as Color, b() as color, s as string = \"integer|color\")");
// Counts the bars between twins: two in this declaration, and none for a bar inside quotes.
static_assert(colorTwinBars(kTwins.text) == 2 && colorTwinBars("f(s as string = \"a|b\")") == 0);
// The answer is -1 for a bar between other types and for one with a space beside it.
static_assert(colorTwinBars("f(a as integer|double)") == -1 && colorTwinBars("f(a as integer |color)") == -1);

}  // namespace
}  // namespace qlx::plugin
