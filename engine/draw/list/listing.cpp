/*
 * Turns a list's record words into readable text, a record being its name with the arguments in
 * brackets. One reader is shared by the whole class: writeAll steps it from record to record and
 * the other methods consume words from it, so they must read in the order in which the record
 * holds them. The layout's format string decides how arguments are read and written. Symbols and
 * meshes recurse, the one into the symbol's own list, the other into a second Listing over records
 * made anew.
 */
#include "engine/draw/list/listing.h"

#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/glyph_container.h"
#include "engine/base/stream.h"
#include "engine/base/surface_lock.h"
#include "engine/draw/list/mesh_records.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/record_reader.h"

namespace qlx {
namespace {

constexpr std::string_view kSeparator = ", ";

class Listing {
public:
    Listing(std::span<const uint32_t> words, const ObjectStore& objects, ostream& out)
        : reader_(words), objects_(objects), out_(out) {}

    void writeAll() {
        while (reader_.nextRecord()) {
            const Opcode opcode = reader_.opcode();
            const Layout* layout = layoutOf(opcode);
            if (!layout) return skipRecord(kUnknownOpcodeMessage, int(opcode));
            // A mesh has no line of its own, so it is handled before a name is written; a record
            // that names no mesh can then still be reported as unknown.
            if (opcode == Opcode::kShadedMesh) {
                if (!writeMesh()) return skipRecord(kUnknownOpcodeMessage, int(opcode));
            } else {
                out_ << layout->name << '(';
                writeRecord(opcode, *layout);
                out_ << ")\n";
            }
            // Words that the layout did not ask for are reported on a line after the record, and
            // the loop goes on.
            if (reader_.wordsLeft() > 0) skipRecord(kExtraWordsMessage, int(opcode));
        }
        out_.flush();
    }

private:
    void skipRecord(std::string_view problem, int detail) {
        out_ << "/* " << reader_.skipRecord(problem, detail) << "*/\n";
    }

    void writeRecord(Opcode opcode, const Layout& layout) {
        switch (opcode) {
            case Opcode::kMultiLine: return writePathItems();
            case Opcode::kShape: return writeShape(layout);
            case Opcode::kText: return writeText(layout);
            case Opcode::kDefineSymbol: return writeSymbol();
            default: return writeArguments(layout.format);
        }
    }

    /// A mesh is listed as the records that it stands for. False, with nothing read, where it names no mesh: such a
    /// record is none of this list's, and is listed as one of an unknown opcode.
    bool writeMesh() {
        const std::optional<MeshRecord> record = readMeshRecord(reader_, objects_);
        if (!record) return false;
        ListedMeshRecords batch;
        // Each batch is made in the same buffer, emptied first, and listed by a Listing of its
        // own, so the memory needed depends on the batch and not on the mesh. A run of 2500
        // triangles goes through as 1024, 1024 and 452.
        for (std::size_t start = record->first; start < record->end; start += kMeshBatch) {
            batch.records.cutBack(0);
            forEachMeshRecord(record->mesh, record->run, start, std::min(record->end, start + kMeshBatch), batch);
            Listing(batch.records.words(), objects_, out_).writeAll();
        }
        return true;
    }

    /// Where the records of some triangles of a mesh are written to be listed.
    struct ListedMeshRecords {
        template <Opcode opcode, class... Args>
        void record(const Args&... args) {
            records.write<opcode>(args...);
        }
        RecordBuffer records;
    };
    static constexpr std::size_t kMeshBatch = 1024;

    void writePathItems() {
        // The separator starts out empty, so it comes between items and not before the first.
        for (std::string_view separator; reader_.wordsLeft() > 0; separator = kSeparator) {
            out_ << separator;
            writeItem(*layoutOf(PathItem(reader_.word())));
        }
    }

    void writeShape(const Layout& layout) {
        writeArguments(layout.format);
        while (reader_.wordsLeft() > 0) {
            out_ << kSeparator;
            const auto tag = ShapeElement(reader_.word());
            const Layout* element = layoutOf(tag);
            if (!element) return skipRecord(kUnknownElementMessage, int(tag));
            writeItem(*element);
        }
    }

    void writeItem(const Layout& layout) {
        out_ << layout.name << kSeparator;
        writeArguments(layout.format);
    }

    /// The characters take the place of the object id. A text that the list keeps compact, among those of its look,
    /// is listed with the range of its own records, as it was drawn.
    void writeText(const Layout& layout) {
        const uint32_t id = reader_.word();
        TextScratch scratch;
        // The braces fix the order of the two reads, first before end, which the arguments of a
        // function call would not.
        TextGlyphs text{nullptr, int(reader_.word()), int(reader_.word())};
        if (const TextGlyphs found = objects_.findTextGlyphs(id, text.first, text.end, scratch); found.glyphs) {
            text = found;
        }
        // The range is checked before glyphs are indexed. Without glyphs, or with a range outside
        // them, null is listed and the two numbers still follow.
        if (text.glyphs && text.first >= 0 && text.first <= text.end && text.end <= text.glyphs->size()) {
            std::u16string characters;
            for (int i = text.first; i < text.end; ++i) characters += text.glyphs->record(i).character;
            writeQuoted(utf16ToUtf8(characters));
        } else {
            out_ << "null";
        }
        out_ << kSeparator << text.first << kSeparator << text.end << kSeparator;
        // The first three letters of the format stand for the id and the range, which are read
        // above.
        writeArguments(layout.format.substr(3));
    }

    void writeSymbol() {
        const uint32_t id = reader_.word();
        // The caller has written the name and the opening bracket, and closes what is left open
        // here. For id 7 the first line ends in 7), the symbol's lines follow, and
        // EndDefineSymbol(7 gets its bracket from writeAll. An id that finds no symbol leaves the
        // two lines with nothing between them.
        out_ << int(id) << ")\n";
        out_.flush();
        if (MetaDraw* symbol = objects_.findSymbol(id)) {
            // Other threads may replay a shared symbol too, which changes its replay depth.
            const SurfaceLock lock(symbol->owner());
            symbol->writeListing(out_);
        }
        out_ << "EndDefineSymbol(" << int(id);
    }

    void writeArguments(std::string_view format) {
        for (size_t i = 0; i < format.size(); ++i) {
            if (i > 0) out_ << kSeparator;
            // Checked before each argument, so a short record is reported where its words run out:
            // with the format "id" and a single word, the integer is listed and the report carries
            // index 1.
            if (reader_.wordsLeft() == 0) {
                return skipRecord("Insufficient input when reading format list " + std::string(format) + " at", int(i));
            }
            writeArgument(format[i]);
        }
    }

    void writeArgument(char letter) {
        switch (letter) {
            case 'i': out_ << int(reader_.word()); break;
            case 'b': out_ << (reader_.word() != 0 ? "true" : "false"); break;
            case 'd': writeNumber(reader_.number()); break;
            case 'x': writeColor(reader_.word()); break;
            case 's': writeQuoted(reader_.bytes()); break;
            case 'D': writeArray(reader_.numbers(), [&](double value) { writeNumber(value); }); break;
            case 'I': writeArray(reader_.integers(), [&](int value) { out_ << value; }); break;
            default: writeArray(reader_.integers(), [&](int value) { writeColor(Color(value)); }); break;
        }
    }

    template <class T, class WriteOne>
    void writeArray(ArrayView<T> values, WriteOne writeOne) {
        out_ << '[';
        for (int i = 0; i < values.len; ++i) {
            if (i > 0) out_ << kSeparator;
            writeOne(values[i]);
        }
        out_ << ']';
    }

    void writeNumber(double value) {
        constexpr int kDigits = 20;
        out_ << NumberText::general(value, kDigits).view();
    }

    void writeColor(Color color) {
        constexpr Color kFirstContextColor = kPalette + 4;
        constexpr Color kPaletteEnd = kPalette + 0x8000;
        if (color == kTransparent) {
            out_ << "Chart.Transparent";
        } else if (color < kPalette || color >= kPaletteEnd) {
            out_ << "0x" << NumberText::hex(color, 6).view();
        } else if (color == kBackgroundColor) {
            out_ << "Chart.BackgroundColor";
        } else if (color == kLineColor) {
            out_ << "Chart.LineColor";
        } else if (color == kTextColor) {
            out_ << "Chart.TextColor";
        } else if (color == kSameAsMainColor) {
            out_ << "Chart.SameAsMainColor";
        } else if (color >= kFirstContextColor && color < kSameAsMainColor) {
            // For example, kPalette + 6 is listed as Chart.ContextColor2 if it lies below
            // kSameAsMainColor.
            out_ << "Chart.ContextColor" << color - kFirstContextColor;
        } else {
            // The signed cast gives a palette colour below kDataColor a small negative number
            // instead of a huge one.
            out_ << "Chart.DataColor + " << int(color - kDataColor);
        }
    }

    void writeQuoted(std::string_view text) {
        out_ << '"';
        // Control characters are recognised by unsigned value, since a signed char would put the
        // bytes of multi-byte UTF-8 characters below the space and escape them too.
        for (const char c : text) {
            if (c == '"') {
                out_ << "\\\"";
            } else if (c == '\n') {
                out_ << "\\n";
            } else if (uint8_t(c) < ' ') {
                out_ << "\\x" << NumberText::hex(uint8_t(c), 2).view();
            } else {
                out_ << c;
            }
        }
        out_ << '"';
    }

    RecordReader reader_;
    // Borrowed, like the stream, and handed on to nested listings, so both must outlive the call.
    const ObjectStore& objects_;
    ostream& out_;
};

}  // namespace

void listRecords(std::span<const uint32_t> words, const ObjectStore& objects, ostream& out) {
    Listing(words, objects, out).writeAll();
}

}  // namespace qlx
