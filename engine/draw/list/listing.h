#pragma once

#include <cstdint>
#include <span>

namespace qlx {

class ObjectStore;
class ostream;

/// Writes records as text, one a line, with the records of symbols in their place. Malformed records are reported in
/// comment lines; an unknown opcode ends the listing.
void listRecords(std::span<const uint32_t> words, const ObjectStore& objects, ostream& out);

}  // namespace qlx
