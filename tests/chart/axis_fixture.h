#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"
#include "engine/text/format/value_formatter.h"
#include "tests/support/occurrences.h"

namespace qlx::test {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;

/// A surface and a formatter for axes that belong to no chart.
class AxisFixture : public testing::Test {
protected:
    AxisFixture() { area->setSize(500, 400, 0xFFFFFF); }

    /// An axis with its origin at (50, 300).
    std::unique_ptr<Axis> makeAxis(int side = kSideBottom, int length = 100) {
        std::unique_ptr<Axis> axis = createAxis(nullptr, area.get(), &formatter);
        axis->setSide(side);
        axis->setPos(50, 300);
        axis->setLength(length);
        return axis;
    }

    /// The texts of the visible positions, once they are filled in.
    static Texts textsOf(Axis& axis) {
        axis.scaleFromData(NoValue, NoValue);
        Texts texts;
        for (const double position : axis.getTicks()) texts.emplace_back(axis.getLabel(position));
        return texts;
    }

    static double date(int year, int month, int day, int hour = 0) {
        return static_cast<double>(CalendarTime(year, month, day, hour).toSeconds());
    }

    static int countAreas(std::string_view map) { return occurrences(map, "<area"); }

    Ref<DrawArea> area = DrawArea::create();
    ValueFormatter formatter;
};

}  // namespace qlx::test
