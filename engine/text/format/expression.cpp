/*
 * Computes an arithmetic text in a single pass. parseSum(), parseTerm() and parseFactor() hand
 * control down by rank and back up; they work on one current token, and a loop goes on only while
 * `operator_` belongs to its rank. A closing parenthesis or the end of the text belongs to none
 * and so stops the loops, and a missing operand counts as 0.
 */
#include "engine/text/format/expression.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ascii.h"
#include "engine/base/limits.h"
#include "engine/base/number_text.h"

namespace qlx {
namespace {

constexpr std::string_view kOperators = "+-*/%^()";

double divide(double dividend, double divisor) {
    constexpr double kHuge = 1.79e308;
    // Keeps a zero divisor from giving infinity or NaN: 5/0 is 1.79e308 and 0/0 is 1.
    if (divisor != 0) return dividend / divisor;
    if (dividend == 0) return 1;
    return dividend > 0 ? kHuge : -kHuge;
}

/// Recursive descent over tokens, each of which is an optional number and the operator that follows it.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view text) : rest_(text) {}

    double parseSum() {
        double sum = parseTerm();
        while (operator_ == '+' || operator_ == '-') {
            // Noted before parseTerm(), which overwrites `operator_`.
            const bool subtract = operator_ == '-';
            const double term = parseTerm();
            sum = subtract ? sum - term : sum + term;
        }
        return sum;
    }

private:
    double parseTerm() {
        double value = parseFactor();
        for (;;) {
            switch (operator_) {
                case '*': value *= parseFactor(); break;
                case '/': value = divide(value, parseFactor()); break;
                case '%': value = std::fmod(value, parseFactor()); break;
                // Same rank as the cases above, from left to right: 2*3^2 is 36.
                case '^': value = std::pow(value, parseFactor()); break;
                default: return value;
            }
        }
    }

    double parseFactor() {
        nextToken();
        const bool hasSign = number_.empty() && (operator_ == '+' || operator_ == '-');
        const bool negate = hasSign && operator_ == '-';
        // A sign arrives as an operator without a number, as in "2*-3"; the operand is in the next
        // token.
        if (hasSign) nextToken();
        double value = 0;
        if (!number_.empty()) {
            value = parseDouble(number_);
        } else if (operator_ == '(') {
            value = parseGroup();
        }
        return negate ? -value : value;
    }

    double parseGroup() {
        // Bounds the recursion, so that deep nesting cannot exhaust the stack.
        if (depth_ == kMaxExpressionDepth) return 0;
        ++depth_;
        const double value = parseSum();
        --depth_;
        // Moves past ")" to the operator behind it: in "(1+2)*3" that is "*", which parseTerm()
        // goes on with.
        nextToken();
        return value;
    }

    void nextToken() {
        rest_ = trimLeadingBlanks(rest_);
        std::size_t end = rest_.find_first_of(kOperators);
        while (end != std::string_view::npos && isExponentSign(end)) end = rest_.find_first_of(kOperators, end + 1);

        number_ = rest_.substr(0, end);
        number_ = trimTrailingBlanks(number_);
        operator_ = end == std::string_view::npos ? '\0' : rest_[end];
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    }

    bool isExponentSign(std::size_t at) const {
        const bool beginsWithDigit = rest_.front() >= '0' && rest_.front() <= '9';
        // The sign in "1e-5" is part of the number. A leading digit also means that `at` is above
        // 0, so `at - 1` stays inside the text.
        return beginsWithDigit && (rest_[at] == '+' || rest_[at] == '-') &&
               (rest_[at - 1] == 'e' || rest_[at - 1] == 'E');
    }

    std::string_view rest_;
    std::string_view number_;
    char operator_ = '\0';
    int depth_ = 0;
};

}  // namespace

double evalExpression(std::string_view text) {
    return ExpressionParser(text).parseSum();
}

}  // namespace qlx
