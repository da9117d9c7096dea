/*
 * Drives the array calculator through the host's calls and compares the series it then holds, the
 * bytes it gives out and the exceptions it raises. Arithmetic, shifting and selection change the
 * calculator in place, so a test runs the member and then reads Values; aggregation hands back a
 * new result instead. The later tests turn to failure: bad arguments, classes the host withholds
 * and memory it cannot supply. Those conditions are set up before the call under test, since they
 * decide what that call can return.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "host/tables.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::ElementsAre;

// Marks a missing value: shift fills with it by default, movAvg puts it where the window is not
// yet full, and in aggregate's groups it means that the previous group goes on.
constexpr double kNone = 1.7e308;

class ArrayClass : public HostTest {
protected:
    Value newArray(const Doubles& values) { return host.create("QlpArrayXRV", values); }

    // Each call gets a fresh calculator, so no operation sees another's effect. The method's own
    // return value is dropped; what counts is the series read back.
    template <class... Arguments>
    Doubles after(const Doubles& values, const char* method, const Arguments&... arguments) {
        const Value array = newArray(values);
        array.call(method, arguments...);
        return array.call("Values").asDoubles();
    }
};

TEST_F(ArrayClass, EachOverloadReachesItsOperation) {
    const std::pair<std::string, Doubles> arithmetic[] = {
        {"add", {8, 10}}, {"sub", {4, 6}}, {"mul", {12, 16}}, {"div", {3, 4}}};
    for (const auto& [name, expected] : arithmetic) {
        EXPECT_EQ(after({6, 8}, (name + "Value").c_str(), 2), expected);
        EXPECT_EQ(after({6, 8}, (name + "Array").c_str(), Doubles{2, 2}), expected);
        // The same member name takes a plain double() or another calculator, so both forms are
        // called to reach both overloads.
        EXPECT_EQ(after({6, 8}, (name + "Array").c_str(), newArray({2, 2})), expected);
    }
    // The length is kept: by default the series moves one place and 3 drops off the end.
    EXPECT_THAT(after({1, 2, 3}, "shift"), ElementsAre(kNone, 1, 2));
    EXPECT_THAT(after({1, 2, 3}, "shift", 2, 0), ElementsAre(0, 0, 1));
    EXPECT_THAT(after({1, 2}, "insert", Doubles{8, 9}), ElementsAre(1, 2, 8, 9));
    EXPECT_THAT(after({1, 2}, "insert", 7, 2, 0), ElementsAre(7, 7, 1, 2));
    EXPECT_THAT(after({-1, 0, 1}, "selectGTZ"), ElementsAre(0, 0, 1));
    // With a mask, the mask is tested and not the series: -1 and 0 keep 1 and 2, while 1 fails and
    // its place takes the 9.
    EXPECT_THAT(after({1, 2, 3}, "selectLEZ", Doubles{-1, 0, 1}, 9), ElementsAre(1, 2, 9));
    // The first full window is (1+2+3)/3 = 2, the next (2+3+4)/3 = 3.
    EXPECT_THAT(after({1, 2, 3, 4}, "movAvg", 3), ElementsAre(kNone, kNone, 2, 3));
}

TEST_F(ArrayClass, ValuesAreReadAsCopies) {
    const Value array = newArray({3, 1, 2});
    const Value copy = host.create("QlpArrayXRV", array);
    // Operand and target are one object here, so each value must double; the copy was made earlier
    // and has to stay 3, 1, 2.
    array.call("addArray", array);
    EXPECT_THAT(array.call("Values").asDoubles(), ElementsAre(6, 2, 4));
    EXPECT_EQ(copy.call("minIndex").asInteger(), 1);
    // An index before the start or past the end reads as 0 and raises nothing.
    for (const auto& [index, value] : {std::pair{-1, 0}, {0, 3}, {3, 0}}) {
        EXPECT_EQ(copy.call("getvalue", index).asDouble(), value);
    }
    const double expected[] = {3, 1, 2};
    // The block is the raw doubles, 24 bytes here. The size is passed explicitly because the bytes
    // contain zeros that would end a C string.
    EXPECT_EQ(copy.call("result").asString(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));

    const Value empty = host.create("QlpArrayXRV");
    EXPECT_EQ(empty.call("count").asInteger(), 0);
    EXPECT_THAT(empty.call("Values").asDoubles(), ElementsAre());
    EXPECT_TRUE(empty.call("result").isNil());
}

TEST_F(ArrayClass, AggregationLeavesTheSourceAlone) {
    // Each 1 opens a group and each kNone continues it, so the sums are 1+2 = 3 and 3+4 = 7.
    const Value groups = newArray({1, kNone, 1, kNone});
    const Value source = Doubles{1, 2, 3, 4};
    EXPECT_THAT(groups.call("aggregateValues", source, 0).asDoubles(), ElementsAre(3, 7));
    EXPECT_THAT(groups.call("aggregate", source, 0).call("Values").asDoubles(), ElementsAre(3, 7));
    EXPECT_THAT(source.asDoubles(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(groups.call("aggregate", Doubles{}, 0).isNil());
}

TEST_F(ArrayClass, BadArgumentsRaise) {
    const Value array = newArray({1});
    // An instantiated object has not been through its constructor, unlike one from create.
    const Value uninitialised = host.instantiate("QlpArrayXRV");
    EXPECT_EQ(raisedBy([&] { uninitialised.call("count"); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { array.call("mulArray", uninitialised); }), kNotInitialized);
    EXPECT_EQ(raisedBy([&] { host.create("QlpArrayXRV", uninitialised); }), kNotInitialized);
    // Beyond the bound of repeated values, however far, one refusal names the length and the bound.
    for (const auto& [len, total] :
         {std::pair{67108864, "67108865"}, {0x7FFFFFFD, "2147483646"}, {0x7FFFFFFF, "2147483648"}}) {
        // The total is the one value held plus len. For 0x7FFFFFFF that is 2147483648, which no
        // longer fits a 32-bit integer, so the sum has to be made in a wider type.
        EXPECT_EQ(raisedBy([&] { array.call("insert", 0, len); }),
                  std::string("OutOfMemoryException: Failed to allocate memory: An array calculator's series of ") +
                      total + " values is refused: the most is 67108864.");
    }
    for (const Method& method : host.classNamed("QlpArrayXRV").methods) {
        if (!method.declaration.ends_with("(value as QlpArrayXRV)")) continue;
        // The method is invoked by its declaration, as nil alone would not tell the calculator
        // overload from the double() one.
        EXPECT_EQ(raisedBy([&] { host.invoke(method, array, {nullptr}); }), "NilObjectException: Array is nil");
    }
    EXPECT_THAT(array.call("Values").asDoubles(), ElementsAre(1));
}

// Every member, on a full, an empty and an uninitialised calculator, with each hostile argument in every place: what
// comes back is a value or a host exception, and nothing is left alive.
TEST_F(ArrayClass, NoArgumentBreaksAnyMember) {
    const Value hostile[] = {nullptr, INT32_MAX, INT32_MIN, -1, NAN, 1.7e308, Doubles{}, Doubles{NAN, 1.7e308, 2, -3}};
    const Value uninitialised = host.instantiate("QlpArrayXRV");
    const auto fits = [](const std::string& type, const Value& value) {
        const Value::Kind kind = value.kind();
        if (type == "integer") return kind == Value::Kind::Integer;
        if (type == "double") return kind == Value::Kind::Double;
        return kind == Value::Kind::Nil || (type == "double()" && kind == Value::Kind::Object);
    };
    // Puts the hostile value at one place and harmless ones elsewhere. Where its kind does not fit
    // the parameter, a harmless value stays: NAN for an integer gives 3. A calculator parameter
    // under test gets nil or the uninitialised object.
    const auto argumentsFor = [&](const Method& method, const Value& hostileValue, std::size_t place) {
        std::vector<Value> arguments;
        for (std::size_t i = 0; i < method.parameters.size(); ++i) {
            const std::string& type = method.parameters[i].type;
            Value fitting = type == "double()" ? Value(Doubles{4, 1, 1.7e308, 3, 9}) : Value(3);
            if (type == "double") fitting = 0.5;
            if (type == "qlparrayxrv") fitting = i == place ? uninitialised : newArray({1, 2});
            arguments.push_back(i == place && fits(type, hostileValue) ? hostileValue : fitting);
        }
        return arguments;
    };
    for (const Method& method : host.classNamed("QlpArrayXRV").methods) {
        // Constructing the shared uninitialised object could set it up, and later rounds would
        // lose that case.
        if (method.name == "Constructor") continue;
        for (const Value& self : {newArray({5, 1.7e308, -2, 0, 7}), newArray({}), uninitialised}) {
            // A member without parameters still needs one pass, hence the minimum of 1.
            for (std::size_t place = 0; place < std::max<std::size_t>(method.parameters.size(), 1); ++place) {
                for (const Value& value : hostile) {
                    const std::string raised =
                        raisedBy([&] { host.invoke(method, self, argumentsFor(method, value, place)); });
                    EXPECT_THAT(raised, testing::AnyOf("", kNotInitialized, "NilObjectException: Array is nil",
                                                       testing::StartsWith("RuntimeException: C++ Exception"),
                                                       testing::StartsWith("OutOfMemoryException: Failed to allocate "
                                                                           "memory: An array calculator's series of")))
                        << method.declaration;
                }
            }
        }
    }
}

// The engine objects of these results are freed; the sanitizer build shows a leak.
TEST_F(ArrayClass, WhatTheHostCannotHoldIsNil) {
    restart({.withheld = {"QlpArrayXRV", "QlpRanSeriesXRV", "QlpTTFTextXRV"}});
    // The test can still create calculators itself; it is the object a member would return that
    // becomes nil.
    EXPECT_TRUE(newArray({1, kNone}).call("aggregate", Doubles{1, 2}, 0).isNil());
    EXPECT_TRUE(host.shared("QlpRanSeriesXRV").call("create", 7).isNil());
    EXPECT_TRUE(host.create("QlpDrawAreaXRV").call("text", "a", "", 10.0).isNil());
}

// The host has no room for a copy of 2^24 values: the messages name the member, or what it was making and its size.
TEST_F(ArrayClass, ACopyThatTheHostHasNoMemoryForIsNamed) {
    constexpr int kCount = 1 << 24;  // 128 MiB of doubles
    const Value values = host.create("QlpArrayXRV");
    values.call("insert", 1.0, kCount, -1);
    const std::uint64_t inUse = addressSpaceInUse();
    if (!addressSpaceCanBeLimited() || inUse == 0) GTEST_SKIP() << "the address space cannot be limited here";
    std::string copied;
    std::string block;
    {
        // Usage was measured with the series already in place, so 64 MiB of headroom cannot hold a
        // 128 MiB copy. The limit ends with this block, before the expectations need memory of
        // their own.
        const AddressSpaceLimit limit{inUse + (std::uint64_t{64} << 20)};
        copied = raisedBy([&] { values.call("Values"); });
        block = raisedBy([&] { values.call("result"); });
    }
    EXPECT_EQ(copied,
              "OutOfMemoryException: Failed to allocate memory: QlpArrayXRV.Values ran out of memory while at "
              "its work");
    EXPECT_EQ(block, "OutOfMemoryException: Failed to allocate a memoryblock with 134217728 bytes in size.");
    // The failed copies must leave the series whole.
    EXPECT_EQ(values.call("count").asInteger(), kCount);
}

TEST_F(ArrayClass, AnAggregateThatTheHostCannotHoldIsNil) {
    restart({.withheld = {"PluginNewInstance"}});
    const Value groups = newArray({1, kNone, 1});
    EXPECT_TRUE(groups.call("aggregate", Doubles{1, 2, 3}, 0).isNil());
    // Plain doubles need no new plugin object, so the same sums, 1+2 and 3, still arrive.
    EXPECT_THAT(groups.call("aggregateValues", Doubles{1, 2, 3}, 0).asDoubles(), ElementsAre(3, 3));
}

}  // namespace
}  // namespace qlx::test
