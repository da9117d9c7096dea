// Host programs that show drawing areas in one another: merged, or registered as resources and shown by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/chart/chain_links.h"
#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

constexpr std::int64_t kRed = 0xFF0000;
constexpr std::int64_t kBlue = 0x0000FF;
constexpr std::int64_t kWhite = 0xFFFFFF;
constexpr int kMostDrawings = 200;
constexpr const char* kTooLong =
    "RuntimeException: C++ Exception: A chain of 201 drawing areas is refused: the most is 200.";

class DrawAreaChain : public HostTest {
protected:
    Value newArea(int side, std::int64_t color) const {
        const Value area = host.create("QlpDrawAreaXRV");
        area.call("setSize", side, side, color);
        return area;
    }

    /// The first area red, the others white, each to be linked to the one before.
    std::vector<Value> areas(int count) const {
        std::vector<Value> chain{newArea(4, kRed)};
        while (static_cast<int>(chain.size()) < count) chain.push_back(newArea(4, kWhite));
        return chain;
    }
};

// A replay follows a chain of drawings only so deep. The link that would pass that depth is refused as it is made,
// in whatever order the program makes the links, and the chain that stands draws to its end. Before, the link was
// taken and the top of the chain drew blank.
TEST_F(DrawAreaChain, MergesPastTheReplayDepthAreRefused) {
    for (const std::vector<int>& order : linkOrders(kMostDrawings)) {
        const std::vector<Value> chain = areas(kMostDrawings + 1);
        const auto link = [&](int i) { chain[i].call("merge", chain[i - 1], 0, 0, 7, 0); };
        for (auto i = order.begin(); i + 1 != order.end(); ++i) link(*i);
        EXPECT_EQ(raisedBy([&] { link(order.back()); }), kTooLong) << order[0];
        if (order.back() == kMostDrawings) {
            EXPECT_EQ(chain[kMostDrawings - 1].call("getPixel", 1, 1).asInteger(), kRed);
        }
    }
}

TEST_F(DrawAreaChain, ResourcesPastTheReplayDepthAreRefused) {
    const std::vector<Value> chain = areas(kMostDrawings + 1);
    for (int i = 1; i < kMostDrawings; ++i) {
        chain[i].call("setResource", "previous", chain[i - 1]);
        chain[i].call("text", "<*img=@/previous*>", "arial.ttf", 8, 0, 0, 0);
    }
    EXPECT_EQ(raisedBy([&] { chain[kMostDrawings].call("setResource", "previous", chain[kMostDrawings - 1]); }),
              kTooLong);
    EXPECT_EQ(chain[kMostDrawings - 1].call("getPixel", 1, 1).asInteger(), kRed);
}

// A resource replaced or removed no longer makes its surface part of a chain: the chain that remains may grow again
// to the bound.
TEST_F(DrawAreaChain, ReplacedResourcesLeaveTheChain) {
    for (const Value& replacement : {newArea(4, kWhite), Value()}) {
        const std::vector<Value> chain = areas(kMostDrawings + 1);
        for (int i = 1; i < kMostDrawings; ++i) chain[i].call("setResource", "previous", chain[i - 1]);
        chain[kMostDrawings - 1].call("setResource", "previous", replacement);
        EXPECT_EQ(raisedBy([&] { chain[0].call("setResource", "next", chain[kMostDrawings]); }), "");
        EXPECT_EQ(raisedBy([&] { chain[kMostDrawings - 1].call("setResource", "previous", chain[kMostDrawings - 2]); }),
                  kTooLong);
    }
}

// A drawing that shows another only in its dynamic layer shows it no more once the layer is removed, and a drawing
// that dies shows nothing: the chains through them may grow again to the bound. Before, the removed layer's link
// still counted.
TEST_F(DrawAreaChain, RemovedLayersAndDroppedDrawingsLeaveTheChain) {
    std::vector<Value> chain = areas(kMostDrawings);
    const int layered = kMostDrawings / 2;
    for (int i = 1; i < kMostDrawings; ++i) {
        if (i == layered) chain[i].call("initDynamicLayer");
        chain[i].call("merge", chain[i - 1], 0, 0, 7, 0);
    }
    const Value below = newArea(1, kWhite);
    const auto linkBelow = [&] { chain[0].call("merge", below, 0, 0, 7, 0); };
    const auto linkLayered = [&] { chain[layered].call("merge", chain[layered - 1], 0, 0, 7, 0); };
    EXPECT_EQ(raisedBy(linkBelow), kTooLong);
    chain[layered].call("removeDynamicLayer");
    EXPECT_EQ(raisedBy(linkBelow), "");
    EXPECT_EQ(raisedBy(linkLayered), kTooLong);

    chain.back() = Value();
    EXPECT_EQ(raisedBy(linkLayered), "");
    EXPECT_EQ(chain[kMostDrawings - 2].call("getPixel", 1, 1).asInteger(), kRed);
}

// Drawings may show themselves and each other (what each then draws is the display list's, and tested there): none
// of the links is refused, and both draw.
TEST_F(DrawAreaChain, DrawingsThatShowEachOtherAreNotRefused) {
    const Value a = newArea(8, kWhite), b = newArea(8, kWhite);
    a.call("rect", 0, 0, 1, 1, kRed, kRed);
    b.call("rect", 0, 0, 1, 1, kBlue, kBlue);
    EXPECT_EQ(raisedBy([&] {
                  a.call("merge", b, 4, 4, 7, 0);
                  b.call("merge", a, 4, 4, 7, 0);
                  a.call("merge", a, 2, 2, 7, 0);
                  b.call("setResource", "self", b);
                  a.call("setResource", "other", b);
                  b.call("setResource", "other", a);
              }),
              "");
    EXPECT_EQ(a.call("getPixel", 0, 0).asInteger(), kRed);
    EXPECT_EQ(b.call("getPixel", 0, 0).asInteger(), kBlue);
}

}  // namespace
}  // namespace qlx::test
