// Every registered member, called on a live object with plain and with hostile arguments. The registered tables are the
// list of members; a value of each declared type comes from the samples below. The sanitizers judge what is not seen.
// Each object comes from a constructor or from the member or property of another object that hands it out, so that
// every class is reached; the charts are small, and one that a hostile size made huge is made afresh.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>

#include "host/tables.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/host_test.h"
#include "tests/support/hostile_values.h"
#include "tests/support/unforeseen_errors.h"

namespace qlx::test {
namespace {

using namespace standin;
using Int = std::int64_t;
using Sample = std::function<Value()>;

/// The hostile integers. Where no address-space limit makes them fail, lengths near the limits would take gigabytes:
/// there the limits of 32 bits become lengths beyond the engine's limits on segments and table sides, but not by far.
Integers hostileIntegers() {
    constexpr Int kLongLength = Int{1} << 17;
    Integers values(kHostileIntegers.begin(), kHostileIntegers.end());
    if (addressSpaceCanBeLimited()) return values;
    std::ranges::replace(values, std::numeric_limits<std::int32_t>::max(), kLongLength);
    std::ranges::replace(values, std::numeric_limits<std::int32_t>::min(), -kLongLength);
    return values;
}

/// Where the members write their files: a folder of this run's own, since runs of other builds may overlap it.
const std::string& scratchFolder() {
    static const std::string folder =
        testing::TempDir() + "quelplot_all_members_" + std::to_string(std::random_device()());
    return folder;
}

/// Half transparent, so that the alpha byte takes part.
constexpr std::uint32_t kTwinColor = 0x40CC3366;

/// The plain sample, then one of each hostile value.
template <class Values>
std::vector<Sample> plainThenHostile(Sample plain, const Values& hostile) {
    std::vector<Sample> samples = {std::move(plain)};
    for (const auto& value : hostile) samples.push_back([value] { return Value(value); });
    return samples;
}

/// The plain sample of each type comes first, the hostile ones follow.
const std::map<std::string, std::vector<Sample>>& samples() {
    const auto texts = [] {
        // A lone surrogate of UTF-16 among the first, which every parameter meets in the rounds below.
        std::vector<Sample> samples = plainThenHostile([] { return Value("Ab"); }, hostileTexts());
        samples.insert(samples.begin() + 1, [] { return encodedString("\xD8\x00", kUtf16); });
        return samples;
    };
    static const std::map<std::string, std::vector<Sample>> table = {
        {"integer", plainThenHostile([] { return Value(0); }, hostileIntegers())},
        {"double", plainThenHostile([] { return Value(2.5); }, kHostileDoubles)},
        {"boolean", {[] { return Value(true); }, [] { return Value(false); }}},
        {"color",
         {[] { return Value(Color{0x336699}); }, [] { return Value(Color{0xFFFFFFFF}); },
          [] { return Value(Color{0}); }, [] { return Value(Color{0x80000000}); }}},
        {"string", texts()},
        {"double()",
         {[] {
              return Value(Doubles{3, 1, 4, 1, 5});
          },
          [] { return Value(Doubles{}); }, [] { return Value(nullptr); },
          [] { return Value(Doubles{std::numeric_limits<double>::quiet_NaN()}); },
          [] { return Value(Doubles(kHostileDoubles.begin(), kHostileDoubles.end())); }}},
        {"integer()",
         {[] {
              return Value(Integers{0x336699, 0xCC3333, 1});
          },
          [] { return Value(Integers{}); }, [] { return Value(nullptr); }, [] { return Value(hostileIntegers()); }}},
        {"color()",
         {[] {
              return Value(Colors{{0x336699}, {0xCC3333}});
          },
          [] { return Value(Colors{}); }, [] { return Value(nullptr); },
          [] {
              return Value(Colors{{0xFFFFFFFF}, {0}, {0x80000000}});
          }}},
        {"string()",
         {[] {
              return Value(Strings{"a", "b", "c"});
          },
          [] { return Value(Strings{}); }, [] { return Value(nullptr); },
          [] {
              return Value(Strings{"\xFF", "", "<*block*>"});
          }}},
        {"date", {[] { return date(2024, 2, 29); }, [] { return Value(nullptr); }, [] { return date(1, 1, 1); }}},
        {"datetime",
         {[] { return dateTime(2024, 2, 29, 12); }, [] { return Value(nullptr); },
          [] { return dateTime(9999, 12, 31, 23, 59, 59); }}},
        {"date()",
         {[] {
              return arrayOf("Date", {date(2024, 1, 1), date(2024, 2, 1), date(2024, 3, 1)});
          },
          [] { return arrayOf("Date", {}); }, [] { return Value(nullptr); },
          [] {
              return arrayOf("Date", {nullptr, date(1, 1, 1), nullptr});
          }}},
        {"datetime()",
         {[] {
              return arrayOf("DateTime", {dateTime(2024, 1, 1), dateTime(2024, 2, 1), dateTime(2024, 3, 1)});
          },
          [] { return arrayOf("DateTime", {}); }, [] { return Value(nullptr); },
          [] {
              return arrayOf("DateTime", {nullptr, dateTime(9999, 12, 31)});
          }}},
        {"folderitem",
         {[] { return folderItem(scratchFolder() + "/chart.png"); }, [] { return Value(nullptr); },
          [] { return folderItem(""); }, [] { return folderItem(testing::TempDir() + "no/such/folder/x.svg"); }}},
        {"folderitem()",
         {[] { return arrayOf("FolderItem", {folderItem(scratchFolder() + "/font.ttf")}); },
          [] { return arrayOf("FolderItem", {}); }, [] { return Value(nullptr); },
          [] {
              return arrayOf("FolderItem", {nullptr, folderItem("")});
          }}},
        {"picture",
         {[] {
              return picture({.width = 3, .height = 2, .pixels = {1, 2, 3, 4, 5, 6}});
          },
          [] { return Value(nullptr); }, [] { return picture({.width = 0, .height = 0}); },
          [] { return picture({.width = 5000, .height = 1}); },
          [] { return picture({.width = 2, .height = 2, .isVector = true}); }}},
        {"memoryblock",
         {[] { return memoryBlock("\x89PNG\r\n\x1A\n"); }, [] { return Value(nullptr); },
          [] { return memoryBlock(""); }, [] { return memoryBlock(std::string("\0\xFF\xD8\xFF", 4)); }}},
    };
    return table;
}

/// An object of the plugin, and how to make it again: its constructor, or a member or property of the object it came
/// from.
struct Made {
    Value object;
    const Made* from = nullptr;
    const Method* maker = nullptr;
    const Property* property = nullptr;
    std::vector<Value> arguments;
    /// Whether the object it came from got its data first, as a sector needs a pie with data.
    bool fedParent = false;
};

struct Live {
    Value root;
    Value object;
};

/// While it lives, files that members write under relative names land in a folder of their own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : before_(std::filesystem::current_path()) {
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path before_;
    std::filesystem::path path_ = std::filesystem::u8path(scratchFolder());
};

/// The size of the charts and drawing areas: small, so that each of the many renders is quick.
constexpr int kPlainWidth = 200;
constexpr int kPlainHeight = 150;

class AllMembers : public HostTest {
protected:
    AllMembers() {
        for (const ClassTable* table : host.classes()) pluginClasses.insert(lowerCase(table->name));
    }

    /// The process-wide resources live on by design: their registrations are removed, and their dictionary is left.
    void TearDown() override {
        for (const Sample& id : samples().at("string")) {
            call("setResourceGlobal", [&] { return host.shared().call("setResourceGlobal", id(), ""); });
        }
        EXPECT_LE(host.living(), 1) << "host values are left alive";
    }

    bool isPluginClass(const std::string& type) const { return pluginClasses.contains(type); }
    const ClassTable& typeOf(const Value& object) const { return host.classNamed(object.typeName()); }

    /// The `round`th sample for the parameter at `index`: round 0 is plain, the others cycle through the hostile ones.
    Value sample(const std::string& type, std::size_t index, int round) {
        if (isPluginClass(type)) {
            if (round == 0) return anyMade(type);
            switch ((round + index) % 3) {
                case 0: return nullptr;
                case 1: return host.instantiate(host.classNamed(type).name);
                default: return anyMade(type);
            }
        }
        const auto found = samples().find(type);
        if (found == samples().end()) {
            ADD_FAILURE() << "no sample of type " << type;
            return nullptr;
        }
        const std::vector<Sample>& values = found->second;
        return values[round == 0 ? 0 : 1 + (round - 1 + index) % (values.size() - 1)]();
    }

    /// All arguments, or only those without a default.
    std::vector<Value> argumentsFor(const Method& method, int round, bool all) {
        std::size_t count = method.parameters.size();
        while (!all && count > 0 && method.parameters[count - 1].defaultText) --count;
        std::vector<Value> arguments;
        for (const Parameter& parameter : std::span(method.parameters).first(count)) {
            if (parameter.byRef) {
                arguments.push_back(byRef(byRefVariables.emplace_back(round == 0 ? "" : "\xFF")));
            } else {
                arguments.push_back(sample(parameter.type, arguments.size(), round));
            }
        }
        return arguments;
    }

    /// Those without a default, and a small size in place of the default one.
    std::vector<Value> constructorArguments(const Method& method) {
        const auto sizeOf = [](const Parameter& parameter) -> std::optional<int> {
            const std::string name = lowerCase(parameter.name);
            if (parameter.type != "integer" || (name != "width" && name != "height")) return std::nullopt;
            return name == "width" ? kPlainWidth : kPlainHeight;
        };
        std::size_t count = 0;
        for (std::size_t i = 0; i < method.parameters.size(); ++i) {
            if (!method.parameters[i].defaultText || sizeOf(method.parameters[i])) count = i + 1;
        }
        std::vector<Value> arguments;
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<int> size = sizeOf(method.parameters[i]);
            arguments.push_back(size ? Value(*size) : sample(method.parameters[i].type, i, 0));
        }
        return arguments;
    }

    Value anyMade(const std::string& type) {
        for (const auto& [name, each] : made) {
            if (each.object.cell() && typeOf(each.object).isA(type)) return each.object;
        }
        return nullptr;
    }

    /// The host exception that the call raises, checked; nil if none. `raisedLast` tells whether it raised one.
    Value call(const std::string& what, const std::function<Value()>& action) {
        raisedLast = true;
        try {
            Value result = action();
            raisedLast = false;
            return result;
        } catch (const HostException& exception) {
            raised.insert(exception.className);
            EXPECT_FALSE(isUnforeseen(exception, MemoryAsked::Unbounded)) << what << ": " << exception.what();
        } catch (const std::exception& exception) {
            ADD_FAILURE() << what << " lets through: " << exception.what();
        }
        return nullptr;
    }

    Value invoke(const Method& method, const Value& self, const std::vector<Value>& arguments) {
        return call(method.declaration, [&] { return host.invoke(method, self, arguments); });
    }

    /// Makes the object again, as it was made the first time.
    Live remake(const Made& recipe) {
        if (!recipe.from) {
            const Value object = host.instantiate(typeOf(recipe.object).name);
            invoke(*recipe.maker, object, recipe.arguments);
            return {object, object};
        }
        const Live parent = remake(*recipe.from);
        if (parent.object.isNil()) return parent;
        if (recipe.fedParent) feed(parent.object);
        if (recipe.property) {
            return {parent.root,
                    call(recipe.property->name, [&] { return host.read(*recipe.property, parent.object); })};
        }
        return {parent.root, invoke(*recipe.maker, parent.object, recipe.arguments)};
    }

    /// Gives the object its data or pages, with plain values, so that it hands out their parts or writes them.
    void feed(const Value& object) {
        for (const ClassTable* type = &typeOf(object); type; type = type->super) {
            for (const Method& method : type->methods) {
                if (!method.shared && (lowerCase(method.name) == "setdata" || lowerCase(method.name) == "addpage")) {
                    invoke(method, object, argumentsFor(method, 0, false));
                }
            }
        }
    }

    /// Objects of every class that a constructor, or another object's member or property, can make.
    void makeAll() {
        for (const ClassTable* table : host.classes()) {
            for (const Method& method : table->methods) {
                if (method.name != "Constructor" || made.contains(table->name)) continue;
                const Value object = host.instantiate(table->name);
                const std::vector<Value> arguments = constructorArguments(method);
                invoke(method, object, arguments);
                if (initialized(object))
                    made[table->name] = {.object = object, .maker = &method, .arguments = arguments};
            }
        }
        // Each object from a parent made afresh, so that it can be made again.
        for (std::size_t known = 0; known != made.size();) {
            known = made.size();
            for (const auto& [name, parent] : std::map(made)) {
                for (const ClassTable* type = &typeOf(parent.object); type; type = type->super) {
                    for (const Method& method : type->methods) {
                        if (method.shared || !isPluginClass(method.resultType)) continue;
                        keepWhatItHandsOut(
                            {.from = &made.at(name), .maker = &method, .arguments = argumentsFor(method, 0, false)});
                    }
                    for (const Property& property : type->properties) {
                        if (property.shared || !isPluginClass(lowerCase(property.type))) continue;
                        keepWhatItHandsOut({.from = &made.at(name), .property = &property});
                    }
                }
            }
        }
    }

    /// Keeps the recipe if it makes an object of a class that none made yet: from its parent as made, or else from one
    /// that got its data first.
    void keepWhatItHandsOut(Made recipe) {
        for (const bool fed : {false, true}) {
            recipe.fedParent = fed;
            recipe.object = remake(recipe).object;
            if (recipe.object.cell()) {
                made.try_emplace(recipe.object.typeName(), recipe);
                return;
            }
        }
    }

    bool initialized(const Value& object) {
        for (const Method& method : typeOf(object).methods) {
            if (method.shared || method.name == "Constructor" || method.name == "Destructor") continue;
            try {
                host.invoke(method, object, argumentsFor(method, 0, false));
            } catch (const HostException& exception) {
                raised.insert(exception.className);
                return exception.className != "QlpNotInitialzedExceptionXRV";
            } catch (const std::exception&) {
                return true;  // reported where it is called again
            }
            return true;
        }
        return true;
    }

    /// Whether a hostile size made a chart or drawing area so large that each later render would take long.
    bool tooLarge(const Value& root) {
        const ClassTable& table = typeOf(root);
        if (!table.isA("qlpbasechartxrv") && !table.isA("qlpdrawareaxrv")) return false;
        const Value width = call("getWidth", [&] { return root.call("getWidth"); });
        const Value height = call("getHeight", [&] { return root.call("getHeight"); });
        if (width.kind() != Value::Kind::Integer || height.kind() != Value::Kind::Integer) return false;
        return std::abs(width.asInteger() * height.asInteger()) > 1 << 20 ||
               std::max(std::abs(width.asInteger()), std::abs(height.asInteger())) > 1 << 14;
    }

    /// Calls each member of the object with the round's samples. Where a hostile size has made the chart too large to
    /// render quickly, the object is made afresh; a chart that sums up the heights of its parts keeps growing.
    void callEveryMember(const Made& recipe, Live& live, int round) {
        const ClassTable& table = typeOf(live.object);
        const auto next = [&](const ClassTable& type) {
            if (round == 0 && !raisedLast) reached.insert(type.name);
            if (tooLarge(live.root)) live = remake(recipe);
            return live.object.cell() != nullptr;
        };
        for (const ClassTable* type = &table; type; type = type->super) {
            for (const Method& method : type->methods) {
                if (method.name == "Constructor" || method.name == "Destructor") continue;
                invoke(method, method.shared ? Value() : live.object, argumentsFor(method, round, true));
                if (!next(*type)) return;
            }
            for (const Property& property : type->properties) {
                const std::string what = table.name + "." + property.name;
                const Value before = call(what, [&] { return host.read(property, live.object); });
                if (property.setter) {
                    const Value value = sample(lowerCase(property.type), 0, round);
                    call(what, [&] {
                        host.write(property, live.object, value);
                        return Value();
                    });
                    if (property.shared) host.write(property, live.object, before);
                }
                if (!next(*type)) return;
            }
        }
    }

    /// What the root draws, in every format or as a PNG only; the PNG bytes are returned.
    std::string render(const Value& root, bool everyFormat) {
        if (root.isNil()) return "";
        const ClassTable& table = typeOf(root);
        std::string png;
        if (table.isA("qlpbasechartxrv")) {
            for (const char* format : {"kPNG", "kGIF", "kJPG", "kWMP", "kBMP", "kSVG", "kSVGZ", "kPDF"}) {
                const Value bytes = call(format, [&] { return root.call("makeChart", host.constant(format)); });
                if (png.empty() && bytes.kind() == Value::Kind::String) png = bytes.asString();
                if (!everyFormat) return png;
            }
            call("makeChartPicture", [&] { return root.call("makeChartPicture"); });
        }
        for (const ClassTable* type = &table; type; type = type->super) {
            for (const Method& method : type->methods) {
                if (!method.name.starts_with("out") ||
                    (!method.parameters.empty() && !method.parameters[0].defaultText) ||
                    (!everyFormat && method.name != "outPNG"))
                    continue;
                const Value bytes = invoke(method, root, {});
                if (png.empty() && method.name == "outPNG") png = bytes.asString();
            }
        }
        return png;
    }

    const AddressSpaceLimit limit{std::uint64_t{4} << 30};
    const ScratchFolder scratch;
    std::set<std::string> pluginClasses;
    std::map<std::string, Made> made;
    std::deque<Value> byRefVariables;
    bool raisedLast = false;
    /// The classes with a member that a plain call reached, and those of the exceptions raised.
    std::set<std::string> reached;
    std::set<std::string> raised;
};

TEST_F(AllMembers, EveryMemberTakesPlainAndHostileValues) {
    makeAll();
    for (const ClassTable* table : host.classes()) {
        if (!made.contains(table->name)) continue;  // its members are reached through a subclass, if at all
        for (const int round : {0, 1, 2, 3, 4}) {
            Live live = remake(made.at(table->name));
            if (live.object.isNil()) {
                ADD_FAILURE() << table->name << " is not made again";
                continue;
            }
            callEveryMember(made.at(table->name), live, round);
            render(live.root, true);
        }
    }
    // Each class: a plain call of one of its members returned, or, if it declares none but its constructor, an object
    // of it was made, or it is the exception that was raised.
    std::vector<std::string> unreached;
    for (const ClassTable* table : host.classes()) {
        const bool declaresMembers =
            !table->properties.empty() || std::ranges::any_of(table->methods, [](const Method& method) {
                return method.name != "Constructor" && method.name != "Destructor";
            });
        if (!reached.contains(table->name) && (declaresMembers || !made.contains(table->name)) &&
            !raised.contains(table->name)) {
            unreached.push_back(table->name);
        }
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
    made.clear();
    byRefVariables.clear();
}

// One member at a time takes each hostile value in a chart that has its plain data, which it then draws: where every
// member is hostile at once, the data too are, and the parts that a hostile setting reaches may draw nothing.
TEST_F(AllMembers, EachHostileMemberOfAPlainChartDraws) {
    makeAll();
    // Each round gives each parameter the next hostile sample of its type, and each parameter starts at another: seven
    // of them for each parameter, or all where its type has fewer, and a member with several parameters of a type
    // meets more. Every sample for every parameter would take more than twice as long under ThreadSanitizer.
    constexpr int kHostileRounds = 7;
    for (const ClassTable* table : host.classes()) {
        if (!made.contains(table->name)) continue;
        for (const ClassTable* type = table; type; type = type->super) {
            for (const Method& method : type->methods) {
                if (method.shared || method.name == "Constructor" || method.name == "Destructor") continue;
                SCOPED_TRACE(table->name + "." + method.declaration);
                for (int round = 1; round <= kHostileRounds; ++round) {
                    const Live live = remake(made.at(table->name));
                    if (live.object.isNil()) continue;
                    feed(live.root);
                    feed(live.object);
                    invoke(method, live.object, argumentsFor(method, round, true));
                    if (!tooLarge(live.root)) render(live.root, false);
                }
            }
        }
    }
    made.clear();
    byRefVariables.clear();
}

/// `color` and `color()` parameters, and the twin of the same name that has `integer` and `integer()` in their place.
const Method* integerTwin(const ClassTable& table, const Method& method) {
    const auto [first, last] = table.methodsByName.equal_range(lowerCase(method.name));
    for (auto entry = first; entry != last; ++entry) {
        const Method& twin = table.methods[entry->second];
        if (twin.parameters.size() != method.parameters.size() || &twin == &method) continue;
        bool fits = true;
        for (std::size_t i = 0; i < twin.parameters.size(); ++i) {
            const std::string& mine = method.parameters[i].type;
            const std::string& its = twin.parameters[i].type;
            fits = fits &&
                   (mine == its || (mine == "color" && its == "integer") || (mine == "color()" && its == "integer()"));
        }
        if (fits) return &twin;
    }
    return nullptr;
}

TEST_F(AllMembers, EachColourOverloadDrawsWhatItsIntegerTwinDraws) {
    makeAll();
    int twins = 0;
    for (const auto& [name, recipe] : std::map(made)) {
        for (const Method& method : typeOf(recipe.object).methods) {
            const Method* twin = integerTwin(typeOf(recipe.object), method);
            if (!twin) continue;
            ++twins;
            // The arguments up to the last colour or required one, the colour as a `Color` or as an `Integer`.
            std::size_t count = 0;
            for (std::size_t i = 0; i < method.parameters.size(); ++i) {
                if (method.parameters[i].type.starts_with("color") || !method.parameters[i].defaultText) count = i + 1;
            }
            std::pair<Value, std::string> drawn[2];
            for (const int asColor : {0, 1}) {
                std::vector<Value> arguments;
                for (std::size_t i = 0; i < count; ++i) {
                    const std::string& type = method.parameters[i].type;
                    if (type == "color") {
                        arguments.push_back(asColor ? Value(Color{kTwinColor}) : Value(Int{kTwinColor}));
                    } else if (type == "color()") {
                        arguments.push_back(asColor ? Value(Colors{{kTwinColor}, {0xFF0000}})
                                                    : Value(Integers{kTwinColor, 0xFF0000}));
                    } else {
                        arguments.push_back(sample(type, i, 0));
                    }
                }
                const Live live = remake(recipe);
                const Value result = invoke(asColor ? method : *twin, live.object, arguments);
                drawn[asColor] = {result, render(live.root, false)};
            }
            EXPECT_EQ(drawn[0].second, drawn[1].second) << name << "." << method.declaration;
            if (drawn[0].first.kind() == Value::Kind::Integer || drawn[0].first.kind() == Value::Kind::Color) {
                EXPECT_EQ(drawn[0].first.asInteger() & 0xFFFFFFFF, drawn[1].first.asInteger() & 0xFFFFFFFF)
                    << name << "." << method.declaration;
            }
        }
    }
    EXPECT_GT(twins, 100);
    made.clear();
}

/// Each member that writes a file and says whether it did: what it writes to a file it writes to a full disk too, and
/// there it returns false. The full disk is a link to the device that is always full, under each file type's name.
TEST_F(AllMembers, EachOutputToAFullDiskReturnsFalse) {
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no device that is always full";
    makeAll();
    const std::vector<std::string> extensions = {"png", "gif", "jpg", "bmp", "wmp", "svg", "svgz", "pdf"};
    for (const std::string& extension : extensions) {
        std::filesystem::create_symlink("/dev/full", std::filesystem::u8path(scratchFolder() + "/full." + extension));
    }
    int written = 0;
    for (const auto& [name, recipe] : std::map(made)) {
        for (const ClassTable* type = &typeOf(recipe.object); type; type = type->super) {
            for (const Method& method : type->methods) {
                if (method.resultType != "boolean" || method.parameters.empty() ||
                    (method.parameters[0].type != "folderitem" &&
                     !(method.parameters[0].type == "string" && method.name.starts_with("out")))) {
                    continue;
                }
                for (const std::string& extension : extensions) {
                    bool wrote[2] = {};
                    for (const bool full : {false, true}) {
                        const std::string path = scratchFolder() + (full ? "/full." : "/file.") + extension;
                        std::vector<Value> arguments = argumentsFor(method, 0, false);
                        arguments[0] = method.parameters[0].type == "folderitem" ? folderItem(path) : Value(path);
                        const Live live = remake(recipe);
                        feed(live.object);
                        const Value result = invoke(method, live.object, arguments);
                        wrote[full] = result.kind() == Value::Kind::Boolean && result.asBoolean();
                    }
                    if (!wrote[0]) continue;  // this type writes nothing of that kind
                    ++written;
                    EXPECT_FALSE(wrote[1]) << name << "." << method.declaration << " to a full ." << extension;
                }
            }
        }
    }
    EXPECT_GT(written, 20);
    made.clear();
}

}  // namespace
}  // namespace qlx::test
