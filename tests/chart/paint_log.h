#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/chart/base/base_chart.h"

namespace qlx {

/// A free object that appends its name to a log when it is painted.
class LoggingObject final : public DrawObj {
public:
    LoggingObject(std::string& log, std::string name) : log_(log), name_(std::move(name)) {}
    void paint(DrawArea*) override { log_ += name_ + " "; }

private:
    std::string& log_;
    std::string name_;
};

inline void addLoggingObject(BaseChart& chart, std::string& log, std::string name, int z) {
    chart.addDrawObj(std::make_unique<LoggingObject>(log, std::move(name)))->setZOrder(z);
}

}  // namespace qlx
