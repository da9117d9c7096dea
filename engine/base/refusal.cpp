/*
 * Builds the sentence that a refusal carries. Both public functions fill one template and differ
 * only in the word for the bound, so value, unit and bound read alike whether the value was too
 * large or too small.
 */
#include "engine/base/refusal.h"

#include "engine/base/number_text.h"

namespace qlx {

namespace {

std::string textWithBound(const Refusal& refusal, std::string_view bound) {
    std::string text(refusal.what);
    text += " of ";
    text += NumberText::integer(refusal.value).view();
    text += ' ';
    text += refusal.unit;
    text += " is refused: the ";
    text += bound;
    text += " is ";
    text += NumberText::integer(refusal.bound).view();
    text += '.';
    return text;
}

}  // namespace

std::string refusalText(const Refusal& refusal) {
    return textWithBound(refusal, "most");
}

std::string refusalBelowText(const Refusal& refusal) {
    return textWithBound(refusal, "least");
}

}  // namespace qlx
