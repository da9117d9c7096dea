#pragma once

#include <forward_list>
#include <span>
#include <variant>

#include "plugin/runtime/array_holders.h"
#include "plugin/runtime/class_info.h"

namespace qlx::plugin {

/// The arguments of one call, converted from left to right. What they point to lives as long as this object.
class Arguments {
public:
    Arguments(const Member& member, const Word* words);

    std::span<const Argument> all() const { return {arguments_, member_.parameters.size()}; }

private:
    Argument convert(const Conversion& conversion, const DeclaredValue& declared, Word word);
    Argument convertDoubles(const DeclaredValue& declared, HostObject source);
    const char* convertPath(HostType type, Word word);

    template <class Holder, class... Source>
    Holder& hold(Source... source) {
        return std::get<Holder>(holders_.emplace_front(std::in_place_type<Holder>, source...));
    }

    const Member& member_;
    Argument arguments_[kMaxParameters];
    std::forward_list<std::variant<rbText, FolderItemPath, RBDoubleArray, RBIntArray, RBStringArray, RBPathArray>>
        holders_;
};

}  // namespace qlx::plugin
