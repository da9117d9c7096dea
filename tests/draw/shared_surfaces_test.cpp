// Which drawing areas are shared: those that two threads can reach (an area registered for the process, or in the
// resource tables of two surfaces), and what they show; and only for as long as the links that made them so stand.
#include <gtest/gtest.h>

#include "engine/base/draw_area.h"
#include "engine/base/resources.h"
#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

class SharedSurfaces : public ::testing::Test {
protected:
    void TearDown() override {
        setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
        setResourceGlobal("other", static_cast<DrawArea*>(nullptr));
    }

    Ref<DrawArea> chart = makeSurface(40, 30);
    Ref<DrawArea> otherChart = makeSurface(40, 30);
    Ref<DrawArea> picture = makeSurface(8, 8, kRed);
    Ref<DrawArea> detail = makeSurface(4, 4, kBlue);
};

TEST_F(SharedSurfaces, AnAreaOfOneSurfaceAloneBelongsToItsThread) {
    chart->setResource("own", picture.get());
    chart->merge(picture.get(), 0, 0, kTopLeft, 0);
    picture->setResource("detail", detail.get());
    EXPECT_FALSE(picture->isShared());
    EXPECT_FALSE(detail->isShared());
    EXPECT_FALSE(chart->isShared());
}

TEST_F(SharedSurfaces, AnAreaInTwoTablesIsSharedUntilOneLetsGo) {
    picture->setResource("detail", detail.get());
    chart->setResource("own", picture.get());
    otherChart->setResource("picture", picture.get());
    EXPECT_TRUE(picture->isShared());
    EXPECT_TRUE(detail->isShared()) << "what a shared area shows is replayed on its threads";
    EXPECT_FALSE(chart->isShared());

    otherChart->setResource("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(picture->isShared());
    EXPECT_FALSE(detail->isShared());

    otherChart->setResource("picture", picture.get());
    ASSERT_TRUE(picture->isShared());
    otherChart = nullptr;  // a table that dies lets go of its entries
    EXPECT_FALSE(picture->isShared());
}

TEST_F(SharedSurfaces, AnAreaOfTheProcessIsSharedWhileRegistered) {
    chart->setResource("own", picture.get());
    picture->merge(detail.get(), 0, 0, kTopLeft, 0);
    setResourceGlobal("picture", picture.get());
    setResourceGlobal("other", picture.get());
    EXPECT_TRUE(picture->isShared());
    EXPECT_TRUE(detail->isShared());

    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_TRUE(picture->isShared()) << "it is still registered under another name";
    setResourceGlobal("other", detail.get());
    EXPECT_FALSE(picture->isShared());
    EXPECT_TRUE(detail->isShared());
    setResourceGlobal("other", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(detail->isShared());
}

TEST_F(SharedSurfaces, WhatASharedAreaShowsIsSharedWhileItShowsIt) {
    setResourceGlobal("picture", picture.get());
    picture->initDynamicLayer();
    picture->merge(detail.get(), 0, 0, kTopLeft, 0);
    EXPECT_TRUE(detail->isShared()) << "linked after the area became shared";
    picture->removeDynamicLayer();
    EXPECT_FALSE(detail->isShared());
    EXPECT_TRUE(picture->isShared());
}

TEST_F(SharedSurfaces, ASurfaceThatCameToAShownAreaKeepsItSharedWhileItShowsIt) {
    // Charts on other threads that found the area while it was registered replay it for as long as they show it.
    setResourceGlobal("picture", picture.get());
    otherChart->merge(picture.get(), 0, 0, kTopLeft, 0);
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_TRUE(picture->isShared());
    EXPECT_FALSE(otherChart->isShared());
    otherChart = nullptr;
    EXPECT_FALSE(picture->isShared());
}

TEST_F(SharedSurfaces, AreasThatShowEachOtherDoNotKeepEachOtherShared) {
    picture->setResource("detail", detail.get());
    detail->setResource("picture", picture.get());  // only watched: the two would keep each other alive
    detail->merge(detail.get(), 0, 0, kTopLeft, 0);
    setResourceGlobal("picture", picture.get());
    EXPECT_TRUE(detail->isShared());

    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(picture->isShared());
    EXPECT_FALSE(detail->isShared());

    // The entry that only watched the area leaves its count as the area dies.
    setResourceGlobal("picture", detail.get());
    picture = nullptr;
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(detail->isShared());
}

TEST_F(SharedSurfaces, AnAreaThatGoesTakesBackWhatItsLinksMarked) {
    picture->merge(detail.get(), 0, 0, kTopLeft, 0);
    otherChart->merge(detail.get(), 0, 0, kTopLeft, 0);
    setResourceGlobal("picture", picture.get());
    setResourceGlobal("other", otherChart.get());
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    picture = nullptr;
    EXPECT_TRUE(detail->isShared()) << "the other registered area shows it still";
    setResourceGlobal("other", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(detail->isShared());
}

TEST_F(SharedSurfaces, ASharedSubAreaSharesItsParentWhileItIsShared) {
    // Its replays use its parent's renderer.
    const Ref<DrawArea> sub = chart->createSubDrawArea(4, 4);
    setResourceGlobal("picture", sub.get());
    EXPECT_TRUE(chart->isShared());
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(chart->isShared());
    EXPECT_FALSE(sub->isShared());

    // One made while its parent is shared keeps the parent shared no longer than its registration does.
    setResourceGlobal("picture", chart.get());
    const Ref<DrawArea> later = chart->createSubDrawArea(4, 4);
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(chart->isShared());
}

TEST_F(SharedSurfaces, AnAreaFoundByNameInTheProcessStaysSharedWhileItsFinderMayShowIt) {
    // Found in the middle of a replay, as an image brush is: its owner may go on using it on another thread.
    setResourceGlobal("picture", picture.get());
    otherChart->rect(0, 0, 39, 29, otherChart->patternColor("@/picture"), kTransparent);
    otherChart->getPixels();
    setResourceGlobal("picture", static_cast<DrawArea*>(nullptr));
    EXPECT_TRUE(picture->isShared());
    otherChart = nullptr;
    EXPECT_FALSE(picture->isShared());
}

}  // namespace
}  // namespace qlx::test
