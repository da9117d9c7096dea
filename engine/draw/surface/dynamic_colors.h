#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/base/color.h"

namespace qlx {

/// Hands out the dynamic colour ids of a surface, and remembers which of them stand for a metal or brightened colour,
/// so that a thousand bars of one such colour share one definition.
class DynamicColors {
public:
    /// What a remembered id was made from.
    struct Origin {
        Color color;
        int brightness;
    };

    struct Mark {
        uint32_t count;
        uint64_t serial;
    };

    /// Whether the word is a dynamic colour that has been handed out.
    bool contains(Color color) const { return isDynamic(color) && indexOf(color) < count_; }

    /// When all 65536 ids are in use, the upper half is handed out again, oldest first. Only drawings that make a
    /// colour for each item get that far, and what is already drawn keeps the definition that it was drawn with.
    Color allocate();
    /// Makes the next allocation return this id; any other colour cancels such a wish.
    void reuse(Color color);
    /// Takes the id back if it is the highest.
    void free(Color color);

    std::optional<Color> find(Origin origin) const;
    void remember(Origin origin, Color id);

    Mark mark() const { return {count_, serial_}; }
    /// Takes back the ids, and forgets the origins, that came after the mark.
    void rollBack(const Mark& mark);

private:
    static constexpr uint32_t kCapacity = 0x10000;

    struct Memory {
        uint64_t originKey;
        uint64_t serial;
    };

    static constexpr uint32_t indexOf(Color id) { return id & 0xFFFF; }
    uint32_t nextIndex();
    void forget(Color id);

    uint32_t count_ = 0;
    uint32_t recycledCount_ = 0;
    std::optional<uint32_t> reuse_;
    uint64_t serial_ = 0;
    std::unordered_map<uint64_t, Color> idByOrigin_;
    std::unordered_map<Color, Memory> memoryById_;
};

}  // namespace qlx
