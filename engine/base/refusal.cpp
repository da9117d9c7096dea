#include "engine/base/refusal.h"

#include "engine/base/number_text.h"

namespace qlx {

std::string refusalText(const Refusal& refusal) {
    std::string text(refusal.what);
    text += " of ";
    text += NumberText::integer(refusal.value).view();
    text += ' ';
    text += refusal.unit;
    text += " is refused: the most is ";
    text += NumberText::integer(refusal.bound).view();
    text += '.';
    return text;
}

}  // namespace qlx
