// Random host programs, played through the registered tables: the bytes choose which objects to make, which members
// to call with which arguments (hostile ones among them), when to drop an object and when to render a chart. The
// plugin may raise the host's documented exceptions; anything else, and any object left alive, is a fault.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "host/host.h"
#include "host/tables.h"
#include "tests/support/hostile_values.h"
#include "tests/support/unforeseen_errors.h"

namespace {

using namespace standin;

constexpr int kMostSteps = 48;
constexpr std::size_t kPoolSize = 8;
constexpr std::size_t kLongestArray = 12;
/// Of a width, height, count or size drawn from the input: a hostile one is 0 or -1, never the integer limits, so that
/// one input stays within milliseconds and a few pictures of a chart's size.
constexpr std::int64_t kLargestSize = 640;
/// Of each kind of work (`Work`) that a program asks of one made object and its parts: each piece costs what a chart
/// costs at most, and a program that asks for the same picture, page or warp again and again only multiplies that.
constexpr int kMostWorkOfAKind = 2;

/// Reads the input; past its end every read is zero.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return next_ >= bytes_.size(); }
    std::uint8_t byte() { return empty() ? 0 : bytes_[next_++]; }
    std::size_t below(std::size_t count) { return count == 0 ? 0 : byte() % count; }
    template <class T>
    T raw() {
        std::array<std::uint8_t, sizeof(T)> bits{};
        for (std::uint8_t& each : bits) each = byte();
        T value;
        std::memcpy(&value, bits.data(), sizeof value);
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

/// Whether a parameter of a member is a size. Besides widths, heights, counts and the like, the finance chart's margins
/// (`setMargins`) and the gap of its plot-area border grow its picture: it adds them to the height of each panel. The
/// box into which `packPlotArea` fits the plot area bounds the plot area, and with it the grid of a contour layer,
/// which has a value for each of its pixels. The radius of a polar plot or a pie grows its rings and sectors. Other
/// margins and coordinates only move a thing, and are given hostile values.
bool isSizeParameter(const std::string& member, const std::string& parameter) {
    const std::string lower = lowerCase(parameter);
    const std::string memberName = lowerCase(member);
    if (memberName == "setmargins" || memberName == "packplotarea" || lower == "bordergap") return true;
    for (const char* word :
         {"width", "height", "size", "count", "length", "radius", "num", "len", "noof", "cols", "rows", "points"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    const bool isPlotRadius = memberName == "setplotarea" || memberName == "setpiesize" || memberName == "setdonutsize";
    if (isPlotRadius && (lower == "r" || lower == "r2")) return true;
    return lower == "w" || lower == "h";
}

/// The kinds of work that cost what a chart costs, and `None` for the work of every other member.
enum class Work { None, Render, Write, Page, Warp };

/// Of a member of a chart (`ofChart`) or another object: which of these it does, rendering a chart, writing a picture
/// or a file, adding a page or warping a picture. A drawing area's `initDynamicLayer` only marks what it has drawn so
/// far, so it is no render; a flip warps with a small filter of its own, so it is not counted.
Work workOf(const std::string& member, bool ofChart) {
    static const std::map<std::string, Work> kWork = {{"move", Work::Warp},
                                                      {"rotate", Work::Warp},
                                                      {"makechart", Work::Render},
                                                      {"makechartpicture", Work::Render},
                                                      {"initdynamiclayer", Work::Render},
                                                      {"out", Work::Write},
                                                      {"outbmp", Work::Write},
                                                      {"outgif", Work::Write},
                                                      {"outjpg", Work::Write},
                                                      {"outpdf", Work::Write},
                                                      {"outpng", Work::Write},
                                                      {"outsvg", Work::Write},
                                                      {"outwmp", Work::Write},
                                                      {"outpicture", Work::Write},
                                                      {"addpage", Work::Page},
                                                      {"affinetransform", Work::Warp},
                                                      {"raffinetransform", Work::Warp},
                                                      {"sheartransform", Work::Warp},
                                                      {"spheretransform", Work::Warp},
                                                      {"wavetransform", Work::Warp},
                                                      {"hcylindertransform", Work::Warp},
                                                      {"vcylindertransform", Work::Warp},
                                                      {"htriangletransform", Work::Warp},
                                                      {"vtriangletransform", Work::Warp}};
    const auto found = kWork.find(lowerCase(member));
    if (found == kWork.end() || (found->second == Work::Render && !ofChart)) return Work::None;
    return found->second;
}

/// Of the count of the elements that one call adds to a series (`insert` with a length): as short as the arrays that
/// the target passes, and hostile as a size is. The work of some members grows with the square of a series (a LOWESS
/// fit weighs the window of every point in each of up to 51 passes), so that series grown by counts of sizes would take
/// seconds.
std::int64_t elementCountOf(Input& input) {
    const std::uint8_t choice = input.byte();
    return choice < 32 ? -static_cast<std::int64_t>(choice % 2) : choice % (kLongestArray + 1);
}

std::int64_t integerOf(Input& input, bool isSize) {
    const std::uint8_t choice = input.byte();
    if (isSize) return choice < 32 ? -static_cast<std::int64_t>(choice % 2) : choice * kLargestSize / 255;
    if (choice < 64) return qlx::test::kHostileIntegers[choice % qlx::test::kHostileIntegers.size()];
    if (choice < 192) return static_cast<std::int8_t>(input.byte());
    return input.raw<std::int32_t>();
}

double doubleOf(Input& input) {
    const std::uint8_t choice = input.byte();
    if (choice < 64) return qlx::test::kHostileDoubles[choice % qlx::test::kHostileDoubles.size()];
    if (choice < 192) return static_cast<std::int8_t>(input.byte()) / 4.0;
    return input.raw<double>();
}

/// Of the shared scale factor, which multiplies every size that follows: drawn like a size, small or hostile (which
/// counts as 1), never the largest factor, which would turn a small chart into one of millions of pixels.
double scaleFactorOf(Input& input) {
    constexpr double kLargestScaleFactor = 3;
    constexpr std::array kHostile = {std::numeric_limits<double>::quiet_NaN(), 0.0, -1.0};
    const std::uint8_t choice = input.byte();
    if (choice < 32) return kHostile[choice % kHostile.size()];
    return 1 + (choice - 32) * (kLargestScaleFactor - 1) / 223;
}

std::string textOf(Input& input) {
    const std::uint8_t choice = input.byte();
    if (choice < 128) return qlx::test::hostileTexts()[choice % qlx::test::hostileTexts().size()];
    std::string text(input.below(16), ' ');
    for (char& each : text) each = static_cast<char>(input.byte());
    return text;
}

/// What the programs do, for whoever studies a run: with HOST_PROGRAM_TRACE set, each call goes to the error stream as
/// it is made; with HOST_PROGRAM_COUNTS naming a file, the count of calls of each member of each class is written to
/// that file, followed by a dot and a random number, when the process ends. Members that no program called count 0.
class Witness {
public:
    explicit Witness(const Host& host)
        : tracing_(std::getenv("HOST_PROGRAM_TRACE") != nullptr),
          countsFile_(orEmpty(std::getenv("HOST_PROGRAM_COUNTS"))) {
        if (countsFile_.empty()) return;
        for (const ClassTable* table : host.classes()) {
            for (const Method& method : table->methods) counts_[&method] = {table->name, method.declaration, 0};
            for (const Property& property : table->properties) {
                counts_[&property] = {table->name, property.name + " as " + property.type, 0};
            }
        }
    }

    ~Witness() {
        if (countsFile_.empty()) return;
        std::ofstream out(countsFile_ + "." + std::to_string(std::random_device{}()));  // one file a process
        for (const auto& [member, count] : counts_) {
            out << count.calls << '\t' << count.table << '\t' << count.name << '\n';
        }
    }

    void call(const Value& self, const Method& method, const std::vector<Value>& values) {
        count(&method);
        if (!tracing_) return;
        std::string line = self.typeName() + "." + method.name + "(";
        for (std::size_t i = 0; i < values.size(); ++i) line += (i > 0 ? ", " : "") + describe(values[i]);
        std::fprintf(stderr, "%s)\n", line.c_str());
    }

    void property(const Value& self, const Property& property, const Value* written) {
        count(&property);
        if (!tracing_) return;
        const std::string line = self.typeName() + "." + property.name + (written ? " = " + describe(*written) : "");
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    void render(const std::string& how) const {
        if (tracing_) std::fprintf(stderr, "render %s\n", how.c_str());
    }

private:
    struct Count {
        std::string table;
        std::string name;
        long calls = 0;
    };

    static const char* orEmpty(const char* text) { return text ? text : ""; }

    static std::string describe(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Integer: return std::to_string(value.asInteger());
            case Value::Kind::Color: return "&c" + std::to_string(value.asInteger());
            case Value::Kind::Boolean: return value.asBoolean() ? "true" : "false";
            case Value::Kind::String: return '"' + value.asString() + '"';
            case Value::Kind::Double: {
                std::array<char, 32> digits{};
                const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value.asDouble()).ptr;
                return {digits.data(), end};
            }
            default: return value.typeName();
        }
    }

    void count(const void* member) {
        if (const auto found = counts_.find(member); found != counts_.end()) ++found->second.calls;
    }

    bool tracing_;
    std::string countsFile_;
    std::map<const void*, Count> counts_;
};

class Program {
public:
    explicit Program(const Host& host) : host_(host), witness_(host) {
        for (const ClassTable* table : host.classes()) {
            if (table->methodsByName.contains("constructor")) makeable_.push_back(table);
        }
        // A folder of this process's own, emptied before each program, so that no program sees the files of another.
        folder_ = std::filesystem::temp_directory_path() / ("host_program_fuzz." + std::to_string(::getpid()));
    }

    ~Program() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void play(Input& input) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (int step = 0; step < kMostSteps && !input.empty(); ++step) {
            try {
                act(input);
            } catch (const HostException& exception) {
                if (qlx::test::isUnforeseen(exception, qlx::test::MemoryAsked::Little)) fail(exception.what());
            } catch (const std::logic_error& refusal) {
                fail(refusal.what());
            }
            byRefs_.clear();
        }
        pool_.clear();
        work_.clear();
        belongings_.clear();
        holds_.clear();
        // A global resource keeps the host's data, by design, until its id is given other data.
        for (const Value& id : globalIds_) host_.shared().call("setResourceGlobal", id, Value());
        globalIds_.clear();
        // The scale factor is the process's as well: the next program starts from the default again.
        host_.shared().set("ScaleFactor", 1.0);
    }

private:
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "host program fault: %s\n", what);
        std::abort();
    }

    void keep(const Value& value) {
        if (!value.cell() || value.typeName().rfind("Qlp", 0) != 0) return;
        if (pool_.size() < kPoolSize) {
            pool_.push_back(value);
        } else {
            pool_[pool_.size() - 1] = value;
        }
    }

    void act(Input& input) {
        const std::uint8_t what = input.byte();
        if (what < 40 || pool_.empty()) return construct(input);
        if (what < 52) {
            pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(input.below(pool_.size())));
            return;
        }
        if (what < 64) return render(input);
        if (what < 80) return property(input);
        callMember(input);
    }

    void construct(Input& input) {
        if (makeable_.empty()) return;
        const ClassTable& table = *makeable_[input.below(makeable_.size())];
        const auto [first, last] = table.methodsByName.equal_range("constructor");
        auto chosen = first;
        std::advance(chosen, input.below(static_cast<std::size_t>(std::distance(first, last))));
        const Value object = host_.instantiate(table.name);
        const Method& constructor = table.methods[chosen->second];
        const std::vector<Value> values = arguments(input, constructor);
        witness_.call(object, constructor, values);
        host_.invoke(constructor, object, values);
        keepMade(object);
    }

    const ClassTable* tableOf(const Value& object) const { return &host_.classNamed(object.typeName()); }

    const Value& anyObject(Input& input) { return pool_[input.below(pool_.size())]; }

    /// Every member of the object's class and of the classes above it.
    static std::vector<const Method*> membersOf(const ClassTable* table) {
        std::vector<const Method*> members;
        for (; table; table = table->super) {
            for (const Method& method : table->methods) {
                if (lowerCase(method.name) != "constructor") members.push_back(&method);
            }
        }
        return members;
    }

    void callMember(Input& input) {
        const Value self = anyObject(input);
        const std::vector<const Method*> members = membersOf(tableOf(self));
        if (members.empty()) return;
        const Method& method = *members[input.below(members.size())];
        const std::vector<Value> values = arguments(input, method);
        if (lowerCase(method.name) == "setresourceglobal" && !values.empty()) globalIds_.push_back(values[0]);
        if (!holdsWithoutRing(self, method, values) || !mayWork(self, workOf(method.name, isChart(self)))) {
            return;
        }
        witness_.call(self, method, values);
        keepPart(host_.invoke(method, self, values), self);
    }

    bool isChart(const Value& object) const { return tableOf(object)->isA("qlpbasechartxrv"); }

    /// Counts work of the kind `work` for the made object that `self` belongs to, and tells whether it is within
    /// `kMostWorkOfAKind`. Parts count with the object that they belong to, as a part comes as a new object each time
    /// that it is asked for.
    bool mayWork(const Value& self, Work work) {
        return work == Work::None || ++work_[{rootOf(self), work}] <= kMostWorkOfAKind;
    }

    /// An object keeps alive the objects given to these members. Two charts that keep each other alive so, or through
    /// their parts, stay until the process ends, as README.md says of charts made to hold each other, so a program here
    /// never closes such a ring. Each object counts as the chart (or other made object) that it belongs to.
    bool holdsWithoutRing(const Value& self, const Method& method, const std::vector<Value>& values) {
        static const std::set<std::string> kHolding = {"addchart", "setmainchart", "setuseyaxis", "setdatasymbol",
                                                       "addkey"};
        if (!kHolding.contains(lowerCase(method.name))) return true;
        const int holder = rootOf(self);
        std::vector<int> held;
        for (const Value& value : values) {
            if (!value.cell()) continue;
            const int root = rootOf(value);
            if (root == holder) continue;  // an object's hold on its own parts makes no ring
            if (reaches(root, holder)) return false;
            held.push_back(root);
        }
        holds_[holder].insert(held.begin(), held.end());
        return true;
    }

    /// An object that the program has not seen yet counts as one made by the program.
    int rootOf(const Value& object) {
        const auto [found, isNew] = belongings_.try_emplace(object.serial(), Belonging{nextRoot_, true});
        if (isNew) ++nextRoot_;
        return found->second.root;
    }

    bool reaches(int from, int to) const {
        std::vector<int> pending{from};
        std::set<int> seen;
        while (!pending.empty()) {
            const int next = pending.back();
            pending.pop_back();
            if (next == to) return true;
            if (!seen.insert(next).second) continue;
            if (const auto found = holds_.find(next); found != holds_.end()) {
                pending.insert(pending.end(), found->second.begin(), found->second.end());
            }
        }
        return false;
    }

    void keepMade(const Value& object) {
        belongings_.insert_or_assign(object.serial(), Belonging{nextRoot_++, true});
        keep(object);
    }

    /// Keeps what a member of `owner` gave back: a made object (as a multi-chart gives back the charts that it was
    /// given) stays its own, anything else belongs to the owner.
    void keepPart(const Value& value, const Value& owner) {
        if (value.cell()) {
            const auto found = belongings_.find(value.serial());
            if (found == belongings_.end() || !found->second.made) {
                belongings_.insert_or_assign(value.serial(), Belonging{rootOf(owner), false});
            }
        }
        keep(value);
    }

    void property(Input& input) {
        const Value self = anyObject(input);
        std::vector<const Property*> properties;
        for (const ClassTable* table = tableOf(self); table; table = table->super) {
            for (const Property& each : table->properties) {
                if (lowerCase(each.name) != "debugging") properties.push_back(&each);  // it only writes a trace
            }
        }
        if (properties.empty()) return;
        const Property& chosen = *properties[input.below(properties.size())];
        if (chosen.setter && input.byte() % 2) {
            const Value value =
                lowerCase(chosen.name) == "scalefactor"
                    ? Value(scaleFactorOf(input))
                    : argument(input, chosen.name, {.name = chosen.name, .type = lowerCase(chosen.type)});
            witness_.property(self, chosen, &value);
            host_.write(chosen, self, value);
        } else {
            witness_.property(self, chosen, nullptr);
            keepPart(host_.read(chosen, self), self);
        }
    }

    /// Renders a chart of the pool in one of the output formats, to a file or to memory.
    void render(Input& input) {
        std::vector<Value> charts;
        for (const Value& each : pool_) {
            if (isChart(each)) charts.push_back(each);
        }
        if (charts.empty()) return;
        const Value& chart = charts[input.below(charts.size())];
        static const std::array<const char*, 9> kExtensions = {".png", ".svg", ".svgz", ".pdf", ".jpg",
                                                               ".gif", ".bmp", ".wmp",  ""};
        const std::string name = std::string("chart") + kExtensions[input.below(kExtensions.size())];
        const std::size_t how = input.below(3);
        const std::int64_t format = how == 1 ? static_cast<std::int64_t>(input.below(10)) - 1 : 0;
        if (!mayWork(chart, Work::Render)) return;
        switch (how) {
            case 0:
                witness_.render("makeChart(" + name + ")");
                chart.call("makeChart", folderItem((folder_ / name).string()));
                break;
            case 1: {
                witness_.render("makeChart(" + std::to_string(format) + ")");
                chart.call("makeChart", format);
                break;
            }
            default: witness_.render("makeChartPicture"); chart.call("makeChartPicture");
        }
    }

    std::vector<Value> arguments(Input& input, const Method& method) {
        std::vector<Value> values;
        const auto& parameters = method.parameters;
        for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
            const bool restHaveDefaults =
                std::all_of(parameter, parameters.end(), [](const Parameter& each) { return each.defaultText; });
            if (restHaveDefaults && input.byte() < 32) break;
            const bool isElementCount = lowerCase(method.name) == "insert" && parameter->type == "integer" &&
                                        lowerCase(parameter->name) == "len";
            values.push_back(isElementCount ? Value(elementCountOf(input)) : argument(input, method.name, *parameter));
        }
        return values;
    }

    /// Whether a text parameter names a file to read or write.
    static bool isPath(const std::string& parameter) {
        const std::string lower = lowerCase(parameter);
        return lower == "path" || lower == "imagefilepath";
    }

    /// A text that names a file names one in the program's own folder, with the text as its name: a program writes
    /// nowhere else, and reads no file of another. Its hostile bytes stay in the name.
    std::string pathOf(std::string text) const {
        std::ranges::replace(text, '/', '_');
        std::ranges::replace(text, '\\', '_');
        return (folder_ / text).string();
    }

    Value objectOfType(Input& input, const std::string& type) {
        if (type == "folderitem") return folderItem((folder_ / ("file" + std::to_string(input.below(4)))).string());
        if (type == "date") return date(input.byte() * 20, input.below(14), input.below(33));
        if (type == "datetime") return dateTime(1900 + input.byte(), input.below(14), input.below(33), input.below(25));
        if (type == "memoryblock") return memoryBlock(textOf(input));
        if (type == "picture") {
            return picture({.width = static_cast<int>(input.below(24)), .height = static_cast<int>(input.below(24))});
        }
        std::vector<const Value*> fitting;
        for (const Value& each : pool_) {
            if (tableOf(each)->isA(type)) fitting.push_back(&each);
        }
        return fitting.empty() ? Value() : *fitting[input.below(fitting.size())];
    }

    Value arrayOfType(Input& input, const std::string& element, bool isSize) {
        const std::size_t count = input.below(kLongestArray + 1);
        if (element == "double") {
            Doubles values(count);
            for (double& each : values) each = doubleOf(input);
            return values;
        }
        if (element == "integer") {
            Integers values(count);
            for (std::int64_t& each : values) each = integerOf(input, isSize);
            return values;
        }
        if (element == "color") {
            Colors values(count);
            for (Color& each : values) each = Color{static_cast<std::uint32_t>(integerOf(input, false))};
            return values;
        }
        if (element == "string") {
            Strings values(count);
            for (std::string& each : values) each = textOf(input);
            return values;
        }
        std::vector<Value> values(count);
        for (Value& each : values) each = input.byte() < 32 ? Value() : objectOfType(input, element);
        return arrayOf(element == "date" ? "Date" : element == "datetime" ? "DateTime" : "FolderItem", values);
    }

    Value argument(Input& input, const std::string& member, const Parameter& parameter) {
        const std::string& type = parameter.type;
        const bool isSize = isSizeParameter(member, parameter.name);
        if (parameter.byRef) {
            byRefs_.emplace_back(textOf(input));
            return byRef(byRefs_.back());
        }
        if (type.ends_with("()")) return arrayOfType(input, type.substr(0, type.size() - 2), isSize);
        if (type == "integer") return integerOf(input, isSize);
        if (type == "double") return isSize && input.byte() >= 64 ? Value(input.byte() * 2.5) : Value(doubleOf(input));
        if (type == "boolean") return input.byte() % 2 == 1;
        if (type == "color") return Color{static_cast<std::uint32_t>(integerOf(input, false))};
        if (type == "string") return isPath(parameter.name) ? pathOf(textOf(input)) : Value(textOf(input));
        if (input.byte() < 24) return {};
        return objectOfType(input, type);
    }

    const Host& host_;
    Witness witness_;
    std::vector<const ClassTable*> makeable_;
    std::vector<Value> pool_;
    /// What each object seen, by its serial, belongs to: a number for each made object. And what each made object
    /// keeps alive.
    struct Belonging {
        int root;
        bool made;
    };
    std::map<std::uint64_t, Belonging> belongings_;
    std::map<int, std::set<int>> holds_;
    std::map<std::pair<int, Work>, int> work_;  ///< The work done for each made object, by kind.
    int nextRoot_ = 0;
    std::deque<Value> byRefs_;  ///< The variables that byref parameters point at.
    std::vector<Value> globalIds_;
    std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Host host;
    static Program program(host);
    // The dictionary of global resources lives as long as the library, so it is made before the first program.
    static const long permanent = [] {
        host.shared().call("setResourceGlobal", "", Value());
        return host.living();
    }();
    Input input({data, size});
    program.play(input);
    if (host.living() != permanent) {
        std::fprintf(stderr, "host program fault: %ld objects outlive the program\n", host.living() - permanent);
        std::abort();
    }
    return 0;
}
