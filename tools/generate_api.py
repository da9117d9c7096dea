#!/usr/bin/python3
"""Turns the tables of engine/api/tables/ into C++: generate_api.py OUTPUT_FOLDER

Each NAME.api becomes abc/NAME_flat.h (the flat entry functions), abc/NAME.h (the wrappers) and abc/NAME.cpp (both
bodies). engine/api/README.md describes the tables.
"""
import re
import sys
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "engine/api/tables"

ELEMENT_OF = {"DoubleArray": "double", "IntArray": "int", "StringArray": "char* const", "MemBlock": "char"}
ALIASES = {"text": "const char*", "utf16": "const char16_t*"}
OWNERSHIP_WORDS = {"registered", "unique", "appended", "owned"}
OTHER_WORDS = {"flat", "wrapper", "checked", "resultFirst"}

CLASS_LINE = re.compile(r"(?P<flat>flat )?(?P<kind>class|functions) (?P<name>\w+)(?: as (?P<alias>\w+))?(?: : (?P<base>\w+))?")
OPERATION_LINE = re.compile(r"(?P<head>[^(]*?)(?P<name>\w+)\((?P<parameters>[^)]*)\)(?: = (?P<target>.+))?")


@dataclass
class Parameter:
    type: str
    name: str


@dataclass
class Operation:
    name: str
    result: str
    parameters: list
    words: set
    target: str | None  # what follows "="
    flat_name: str = ""


@dataclass
class Interface:
    name: str
    wrapper: str | None
    base: str | None
    table: str
    is_static: bool
    operations: list = field(default_factory=list)
    fields: list = field(default_factory=list)

    @property
    def root(self):
        return INTERFACES[self.base].root if self.base else self

    def has(self, name):
        return any(operation.name == name for operation in self.operations)


@dataclass
class Table:
    name: str
    includes: list = field(default_factory=list)
    exports: list = field(default_factory=list)
    interfaces: list = field(default_factory=list)


INTERFACES = {}


# ---- Reading the tables

def parse_operation(line):
    match = OPERATION_LINE.fullmatch(line)
    head = match["head"].split()
    words = {word for word in head if word in OWNERSHIP_WORDS | OTHER_WORDS}
    parameters = [Parameter(*text.strip().rsplit(" ", 1)) for text in match["parameters"].split(",") if text]
    result = " ".join(word for word in head if word not in words) or "void"
    return Operation(match["name"], result, parameters, words, match["target"])


def number_overloads(interface):
    """The first of a name keeps it; the next ones take the suffixes 2, 3, 4."""
    seen = Counter()
    for operation in interface.operations:
        if "wrapper" not in operation.words and operation.name != "copy":
            seen[operation.name] += 1
            suffix = seen[operation.name] if seen[operation.name] > 1 else ""
            operation.flat_name = f"{interface.name}_{operation.name}{suffix}"


def read_table(path):
    table = Table(path.stem)
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.partition("#")[0].strip()
        keyword, _, rest = line.partition(" ")
        if keyword in ("include", "export"):
            (table.includes if keyword == "include" else table.exports).append(rest)
        elif keyword == "field":
            table.interfaces[-1].fields.append(f"{rest};")
        elif match := CLASS_LINE.fullmatch(line):
            wrapper = None if match["flat"] else match["alias"] or match["name"]
            interface = Interface(match["name"], wrapper, match["base"], table.name, match["kind"] == "functions")
            table.interfaces.append(interface)
            INTERFACES[interface.name] = interface
        elif OPERATION_LINE.fullmatch(line):
            table.interfaces[-1].operations.append(parse_operation(line))
        elif line:
            sys.exit(f"{path}:{number}: error: cannot read this line")
    for interface in table.interfaces:
        number_overloads(interface)
    return table


# ---- Types

def is_object(kind):
    """An engine object, passed by pointer. One without a table, such as LineObj, is an opaque handle."""
    return bool(re.fullmatch(r"[A-Z]\w*", kind)) and kind != "Color" and kind not in ELEMENT_OF


def wrapper_of(kind):
    return INTERFACES[kind].wrapper if kind in INTERFACES else None


def engine_type(kind):
    return f"{kind}*" if is_object(kind) else ALIASES.get(kind, kind)


def flat_type(kind):
    return "int" if kind == "Color" else engine_type(kind)


def wrapper_type(kind):
    if not is_object(kind):
        return flat_type(kind)
    return f"{wrapper_of(kind)}*" if wrapper_of(kind) else f"qlx::{kind}*"


def objects_of(table):
    kinds = {kind for interface in table.interfaces for operation in interface.operations
             for kind in [operation.result, *(parameter.type for parameter in operation.parameters)]}
    kinds |= {name for interface in table.interfaces if not interface.is_static for name in (interface.name, interface.base)}
    # The container of unique and appended results is named after the root of their family.
    kinds |= {INTERFACES[operation.result].root.name for interface in table.interfaces
              for operation in interface.operations if operation.words & {"unique", "appended"}}
    return sorted(kind for kind in kinds if kind and is_object(kind))


def with_result_slots(operation, items, slots):
    """Adds the two out-parameters of an array result."""
    if operation.result not in ELEMENT_OF:
        return items
    return slots + items if "resultFirst" in operation.words else items + slots


def function(signature, *statements):
    return "\n".join([f"{signature} {{", *(f"    {statement}" for statement in statements), "}\n"])


def returning(result, expression):
    return f"{expression};" if result == "void" else f"return {expression};"


# ---- Flat entry functions

def flat_result(interface, operation):
    if operation.name == "create" or operation.result == "self":
        return f"{interface.name}*"
    if operation.result in ELEMENT_OF:
        return "bool" if "checked" in operation.words else "void"
    return flat_type(operation.result)


def flat_signature(interface, operation):
    parameters = [f"const {ELEMENT_OF[p.type]}* {p.name}, int {p.name}Count" if p.type in ELEMENT_OF
                  else f"{flat_type(p.type)} {p.name}" for p in operation.parameters]
    slots = [f"const {ELEMENT_OF.get(operation.result)}** result, int* resultCount"]
    parameters = with_result_slots(operation, parameters, slots)
    if not interface.is_static and operation.name != "create":
        parameters.insert(0, f"{interface.name}* self")
    return f"{flat_result(interface, operation)} {operation.flat_name}({', '.join(parameters)})"


def engine_call(interface, operation):
    is_free = interface.is_static or operation.name == "create"
    target = operation.target or operation.name
    if "(" in target:
        return target if is_free else f"self->{target}"
    types = ", ".join(engine_type(p.type) for p in operation.parameters)
    arguments = ", ".join(f"{{{p.name}, {p.name}Count}}" if p.type in ELEMENT_OF else p.name for p in operation.parameters)
    if is_free:
        return f"Overload<{types}>::of(&{target})({arguments})"
    return f"(self->*Overload<{types}>::of(&{interface.name}::{target}))({arguments})"


def flat_statement(interface, operation):
    if operation.name == "destroy":
        return "destroyObject(self);"
    call = engine_call(interface, operation)
    if operation.name == "create" or "owned" in operation.words:
        call = f"handOver({call})"
    elif operation.result == "self":
        call = f"&{call}"
    elif operation.result in ELEMENT_OF:
        call = f"unpack({call}, result, resultCount)"
    return returning(flat_result(interface, operation), call)


def flat_functions(interface):
    """Yields (signature, statement)."""
    if interface.base:
        yield f"{interface.base}* {interface.name}_to{interface.base}({interface.name}* self)", "return self;"
    for operation in interface.operations:
        if operation.flat_name:
            yield flat_signature(interface, operation), flat_statement(interface, operation)


# ---- Wrappers

def container_name(kind):
    name = INTERFACES[kind].root.name
    return f"{name[0].lower()}{name[1:]}Wrappers_"


def wrapper_result(interface, operation):
    if "owned" in operation.words:
        return f"std::unique_ptr<{wrapper_of(operation.result)}>"
    return f"{interface.wrapper}&" if operation.result == "self" else wrapper_type(operation.result)


def wrapper_parameters(operation):
    return ", ".join(f"{wrapper_type(p.type)} {p.name}" for p in operation.parameters)


def flat_call(interface, operation):
    arguments = [f"{p.name}.data, {p.name}.len" if p.type in ELEMENT_OF
                 else f"{wrapper_of(p.type)}::viewOf({p.name})" if wrapper_of(p.type) else p.name
                 for p in operation.parameters]
    arguments = with_result_slots(operation, arguments, ["&result.data, &result.len"])
    if not interface.is_static and operation.name != "create":
        arguments.insert(0, "view_")
    return f"qlx::{operation.flat_name}({', '.join(arguments)})"


def wrapper_statements(interface, operation):
    if "wrapper" in operation.words:
        return [returning(operation.result, operation.target)]
    call, wrapper = flat_call(interface, operation), wrapper_of(operation.result)
    if operation.result in ELEMENT_OF:
        return [f"{operation.result} result;", f"{call};", "return result;"]
    if operation.result == "self":
        return [f"{call};", "return *this;"]
    if "owned" in operation.words:  # `new` allocates before it calls the engine, so a failure leaks nothing
        call = f"std::unique_ptr<{wrapper}>(new {wrapper}({call}, Ownership::owned))"
    elif "registered" in operation.words:
        call = f"garbage_.addNew<{wrapper}>({call})"
    elif "appended" in operation.words:
        call = f"{container_name(operation.result)}.addNew<{wrapper}>({call})"
    elif "unique" in operation.words:
        call = f"{container_name(operation.result)}.get({call})"
    elif wrapper:
        sys.exit(f"{interface.table}.api: error: {operation.name} does not say who owns its result")
    return [returning(operation.result, call)]


def methods_of(interface):
    return [operation for operation in interface.operations
            if operation.name not in ("create", "copy", "destroy") and "flat" not in operation.words]


def method_signature(interface, operation, scope=""):
    return f"{wrapper_result(interface, operation)} {scope}{operation.name}({wrapper_parameters(operation)})"


def wrapper_fields(interface):
    fields = [f"qlx::{interface.name}* view_;", *interface.fields]
    if interface.has("destroy"):
        fields.append("Ownership ownership_;")
    if any("registered" in operation.words for operation in interface.operations):
        fields.append("GarbageContainer garbage_;")
    roots = {INTERFACES[op.result].root.name for op in interface.operations if op.words & {"unique", "appended"}}
    return fields + [f"UniqueObjContainer<{wrapper_of(root)}> {container_name(root)};" for root in sorted(roots)]


def wrapper_declaration(interface):
    if interface.is_static:
        return "".join(f"{method_signature(interface, operation)};\n" for operation in methods_of(interface))
    name = interface.wrapper
    ownership = ", Ownership ownership = Ownership::borrowed" if interface.root.has("destroy") else ""
    public = [f"explicit {name}({wrapper_parameters(op)});" for op in interface.operations if op.name == "create"]
    if interface.has("copy"):
        public += [f"{name}(const {name}& other);", f"{name}& operator=(const {name}& other);"]
    public += [f"explicit {name}(qlx::{interface.name}* view{ownership});", f"~{name}() override;", "",
               f"static qlx::{interface.name}* viewOf(const {name}* wrapper) {{ return wrapper ? wrapper->view_ : nullptr; }}",
               ""]
    public += [f"{method_signature(interface, operation)};" for operation in methods_of(interface)]

    def indented(lines):
        return "".join(f"    {line}".rstrip() + "\n" for line in lines)

    return (f"class {name} : public {wrapper_of(interface.base) or 'QlpObject'} {{\n"
            f"public:\n{indented(public)}\nprivate:\n{indented(wrapper_fields(interface))}}};\n")


def lifetime_definitions(interface):
    name, releases = interface.wrapper, interface.root.has("destroy")
    for operation in interface.operations:
        if operation.name == "create":
            yield (f"{name}::{name}({wrapper_parameters(operation)})\n"
                   f"    : {name}({flat_call(interface, operation)}, Ownership::owned) {{}}\n")
    initialisers = ["view_(view)"]
    if interface.base:
        base_view = f"qlx::{interface.name}_to{interface.base}(view)"
        initialisers.insert(0, f"{wrapper_of(interface.base)}({base_view}{', ownership' if releases else ''})")
    elif releases:
        initialisers.append("ownership_(ownership)")
    yield (f"{name}::{name}(qlx::{interface.name}* view{', Ownership ownership' if releases else ''})\n"
           f"    : {', '.join(initialisers)} {{}}\n")
    if interface.has("destroy"):
        yield function(f"{name}::~{name}()", f"if (ownership_ == Ownership::owned) qlx::{interface.name}_destroy(view_);")
    else:
        yield f"{name}::~{name}() = default;\n"


def wrapper_definitions(interface):
    scope = ""
    if not interface.is_static:
        scope = f"{interface.wrapper}::"
        yield from lifetime_definitions(interface)
    for operation in methods_of(interface):
        if operation.target or "wrapper" not in operation.words:  # else it is written by hand
            yield function(method_signature(interface, operation, scope), *wrapper_statements(interface, operation))


# ---- Files

def includes(paths):
    return "".join(f'#include "{path}"\n' for path in sorted(set(paths)))


def namespace(name, *parts):
    return "\n".join([f"namespace {name} {{\n", *filter(None, parts), f"}}  // namespace {name}\n"])


def forward_declarations(names):
    return "".join(f"class {name};\n" for name in names)


def files_of(table):
    """Yields (file name, parts)."""
    objects = objects_of(table)
    wrapped = [interface for interface in table.interfaces if interface.wrapper]
    flats = [pair for interface in table.interfaces for pair in flat_functions(interface)]

    def headers_of(names):
        return [f"abc/{INTERFACES[name].table}.h" for name in names if name in INTERFACES]

    yield f"{table.name}_flat.h", [
        "#pragma once\n", includes(table.exports),
        namespace("qlx", forward_declarations(objects), "".join(f"{signature};\n" for signature, _ in flats))]

    own_header = f"abc/{table.name}.h"
    base_headers = set(headers_of(interface.base for interface in wrapped)) - {own_header}
    yield f"{table.name}.h", [
        "#pragma once\n", includes([*base_headers, *table.exports, "engine/api/wrapper_base.h"]),
        namespace("qlx", forward_declarations(objects)),
        namespace("abc", forward_declarations(filter(None, map(wrapper_of, objects))), *map(wrapper_declaration, wrapped))]

    yield f"{table.name}.cpp", [
        includes([own_header, f"abc/{table.name}_flat.h", "engine/api/flat_support.h", *headers_of(objects), *table.includes]),
        namespace("qlx", *(function(*pair) for pair in flats)),
        namespace("abc", *(text for interface in wrapped for text in wrapper_definitions(interface)))]


def main():
    folder = Path(sys.argv[1]) / "abc"
    folder.mkdir(parents=True, exist_ok=True)
    for table in [read_table(path) for path in sorted(TABLES.glob("*.api"))]:
        for name, parts in files_of(table):
            text = "\n".join([f"// Generated from engine/api/tables/{table.name}.api: edit that.\n", *filter(None, parts)])
            path = folder / name
            if not path.exists() or path.read_text() != text:  # an unchanged file is not compiled again
                path.write_text(text)


main()
