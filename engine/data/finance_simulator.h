#pragma once

#include <memory>

#include "engine/base/arrays.h"

namespace qlx {

/// A reproducible price history. The arrays have one length and live as long as the object.
class FinanceSimulator {
public:
    virtual ~FinanceSimulator() = default;

    virtual DoubleArray getTimeStamps() const = 0;
    virtual DoubleArray getHighData() const = 0;
    virtual DoubleArray getLowData() const = 0;
    virtual DoubleArray getOpenData() const = 0;
    virtual DoubleArray getCloseData() const = 0;
    virtual DoubleArray getVolData() const = 0;
};

/// One bar every `resolution` seconds: from 30 days on at the first of a month, from 7 days on at Mondays, and else on
/// weekdays from 09:30 to 16:00. A resolution below 1 gives none.
std::unique_ptr<FinanceSimulator> createFinanceSimulator(int seed, double startTime, double endTime, int resolution);

/// The same, seeded by a text such as a ticker symbol.
std::unique_ptr<FinanceSimulator> createFinanceSimulatorFromText(const char* seed, double startTime, double endTime,
                                                                 int resolution);

}  // namespace qlx
