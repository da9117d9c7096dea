/*
 * Checks the sentence built for a refused value and that the caller's choice of exception class is
 * thrown.
 */
#include "engine/base/refusal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/refused_allocation.h"

namespace qlx {
namespace {

TEST(Refusals, NameTheValueAndTheBoundInTheGivenClass) {
    const Refusal table{"A random table", 300'000'000, "values", 268'435'456};
    EXPECT_EQ(refusalText(table), "A random table of 300000000 values is refused: the most is 268435456.");
    EXPECT_THROW(refuseAbove<RefusedAllocation>(table), std::bad_alloc);
    EXPECT_THROW(refuse<std::length_error>({"A chain", -1, "links", 0}), std::length_error);
    // A value equal to the bound passes; the refusal starts above it.
    EXPECT_NO_THROW(refuseAbove<std::length_error>({"A chain", 100, "links", 100}));
}

}  // namespace
}  // namespace qlx
