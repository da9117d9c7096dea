#pragma once

namespace qlx {

/// Which labels of an axis a filter code selects.
enum LabelFilterTag : int {
    kStartOfHourTag = 1,
    kStartOfDayTag = 2,
    kStartOfWeekTag = 3,
    kStartOfMonthTag = 4,
    kStartOfYearTag = 5,
    kRegularSpacingTag = 6,
    kAllPassTag = 7,
    kNonePassTag = 8,
    kSelectItemTag = 9,
    kStartOfMinuteTag = 10,
    kStartOfSecondTag = 11,
};

/// Packs a tag, the low 16 bits of a step and a margin (0 to 1, kept in 4095ths) into a label filter code.
int encodeFilter(int tag, int labelStep, double initialMargin);

/// The fields of a label filter code.
struct LabelFilterCode {
    explicit LabelFilterCode(int code);

    double initialMargin() const;

    int tag;
    int labelStep;
    int marginUnits;  ///< 0 to 4095; the regular-spacing filter reads it as a number of labels
};

}  // namespace qlx
