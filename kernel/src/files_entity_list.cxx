// Entity lists to and from the layer's own text file (the glyph font is one).
//
//   kelvara-entity-list 1
//   entries <n>
//   entry <i> colour <0|1> <r> <g> <b> face-colours <k>
//   <face index, 1-based in the body's face map> <r> <g> <b>     (k lines)
//   shape <bytes>
//   <the body's shape as BRep text, exactly <bytes> bytes>
//
// One entry per live entity of the list, in list order; a face or an edge is
// saved as the body it would be on its own.
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

#include "op_support.hxx"

namespace {

// Reading rejects a file whose first word differs, and likewise any version other than this one.
constexpr const char* kMagic = "kelvara-entity-list";
constexpr int kVersion = 1;

// Face colours are keyed by their index in the body's face map rather than by shape, so they can
// be written as numbers.
struct saved_entry {
    TopoDS_Shape shape;
    bool has_colour = false;
    rgb_color colour;
    std::vector<std::pair<int, rgb_color>> face_colours;  // face map index
};

// Colour comes from the entity, else from its owning body. A face also takes a matching
// face-colour record of its owner, where the last match wins. A body keeps only its own colour and
// its face colours by index.
saved_entry entry_of(ENTITY* e) {
    saved_entry s;
    s.shape = entity_shape(e);
    const BODY* owner = owner_body(e);
    s.has_colour = e->has_colour || (owner && owner->has_colour);
    s.colour = e->has_colour ? e->colour : owner ? owner->colour : rgb_color();
    if (e->kind == entity_kind::face && owner) {
        for (const face_colour& fc : owner->face_colours)
            if (fc.face.IsSame(s.shape)) {
                s.has_colour = true;
                s.colour = fc.colour;
            }
    }
    // The reader builds the same face map from the shape it reads and looks the indices up there.
    // Records whose face is not in the map (FindIndex gives 0) are dropped.
    if (e->kind == entity_kind::body && !s.shape.IsNull()) {
        const BODY* b = static_cast<const BODY*>(e);
        s.has_colour = b->has_colour;
        s.colour = b->colour;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(s.shape, TopAbs_FACE, faces);
        for (const face_colour& fc : b->face_colours) {
            const int i = faces.FindIndex(fc.face);
            if (i > 0) s.face_colours.emplace_back(i, fc.colour);
        }
    }
    return s;
}

// The shortest text that reads back as the same double (0.2, not 0.20000000000000001).
std::string num(double v) {
    // 32 chars hold any double's shortest form; the longest, such as -1.7976931348623157e+308, is
    // 24. to_chars ignores the locale.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string colour_text(const rgb_color& c) {
    return num(c.red) + ' ' + num(c.green) + ' ' + num(c.blue);
}

// The byte count before the BRep text lets the reader take exactly that text, which itself spans
// many lines and words.
void write_entry(std::ostream& out, int index, const saved_entry& s) {
    out << "entry " << index << " colour " << (s.has_colour ? 1 : 0) << ' ' << colour_text(s.colour)
        << " face-colours " << s.face_colours.size() << '\n';
    for (const auto& fc : s.face_colours) out << fc.first << ' ' << colour_text(fc.second) << '\n';
    std::string text;
    if (!s.shape.IsNull()) {
        std::ostringstream brep;
        // The classic locale keeps '.' as the decimal point and adds no digit grouping, whatever
        // the global locale is.
        brep.imbue(std::locale::classic());
        // The two false flags leave triangulations and normals out of the saved text.
        BRepTools::Write(s.shape, brep, Standard_False, Standard_False, TopTools_FormatVersion_CURRENT);
        text = brep.str();
    }
    // A null shape is written as "shape 0". The newline after the text is skipped by the next word
    // read.
    out << "shape " << text.size() << '\n' << text << '\n';
}

// Never returns: op_fail ends the operation with KERR_FILE and a message naming the path.
[[noreturn]] void bad_file(const std::string& path, const std::string& why) {
    op_fail(KERR_FILE, "entity list file " + path + ": " + why);
}

// Expects the next word to be `word`.
void expect(std::istream& in, const char* word, const std::string& path) {
    std::string w;
    if (!(in >> w) || w != word) bad_file(path, std::string("expected \"") + word + "\"");
}

rgb_color read_colour(std::istream& in, const std::string& path) {
    rgb_color c;
    if (!(in >> c.red >> c.green >> c.blue)) bad_file(path, "bad colour");
    return c;
}

// Each entry's index must equal its position. Counts and sizes larger than the whole file cannot
// be genuine, so "shape 4000000000" in a 2 KB file fails as a bad size before any allocation.
saved_entry read_entry(std::istream& in, int index, size_t file_size, const std::string& path) {
    saved_entry s;
    int i = 0, flag = 0;
    expect(in, "entry", path);
    if (!(in >> i) || i != index) bad_file(path, "entries out of order");
    expect(in, "colour", path);
    if (!(in >> flag)) bad_file(path, "bad colour flag");
    s.has_colour = flag != 0;
    s.colour = read_colour(in, path);
    expect(in, "face-colours", path);
    size_t k = 0;
    if (!(in >> k) || k > file_size) bad_file(path, "bad face colour count");
    for (size_t j = 0; j < k; ++j) {
        int face = 0;
        if (!(in >> face)) bad_file(path, "bad face index");
        s.face_colours.emplace_back(face, read_colour(in, path));
    }
    expect(in, "shape", path);
    size_t bytes = 0;
    if (!(in >> bytes) || bytes > file_size) bad_file(path, "bad shape size");
    // Exactly one newline must follow the size, or the byte count would be taken from the wrong
    // offset.
    if (in.get() != '\n') bad_file(path, "bad shape header");
    std::string text(bytes, '\0');
    if (bytes > 0 && !in.read(&text[0], static_cast<std::streamsize>(bytes)))
        bad_file(path, "shape text cut short");
    // A size of 0 leaves the entry's shape null.
    if (bytes > 0) {
        std::istringstream brep(text);
        brep.imbue(std::locale::classic());
        BRep_Builder builder;
        BRepTools::Read(s.shape, brep, builder);
        if (s.shape.IsNull()) bad_file(path, "unreadable shape in entry " + std::to_string(index));
    }
    return s;
}

}  // namespace

// The whole text is built in memory before the disk is touched, then written beside the target and
// renamed. Every failure goes through op_fail, which run_op turns into the outcome.
outcome api_save_entity_list(const std::string& path, const ENTITY_LIST& ents) {
    return run_op("api_save_entity_list", [&] {
        std::vector<saved_entry> entries;
        for (ENTITY* e = ents.first(); e; e = ents.next()) entries.push_back(entry_of(e));

        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << kMagic << ' ' << kVersion << '\n' << "entries " << entries.size() << '\n';
        for (size_t i = 0; i < entries.size(); ++i) write_entry(out, static_cast<int>(i), entries[i]);

        // Written beside the target and renamed, so a failed save never
        // leaves a damaged file in place of a good one.
        const std::string tmp = path + ".part";
        {
            // The stream is closed at the end of this block, before the rename below.
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            const std::string text = out.str();
            if (!f || !f.write(text.data(), static_cast<std::streamsize>(text.size())) || !f.flush()) {
                std::remove(tmp.c_str());
                op_fail(KERR_FILE, "cannot write " + path);
            }
        }
        if (std::rename(tmp.c_str(), path.c_str()) != 0) {
            std::remove(tmp.c_str());
            op_fail(KERR_FILE, "cannot write " + path);
        }
    });
}

// Bodies are gathered in made and added to ents only when the whole operation succeeds, so a
// failure leaves ents unchanged.
outcome api_restore_entity_list(const std::string& path, ENTITY_LIST& ents) {
    std::vector<BODY*> made;
    outcome r = run_op("api_restore_entity_list", [&] {
        std::ifstream f(path, std::ios::binary);
        if (!f) op_fail(KERR_FILE, "cannot open " + path);
        // The file is read whole, and its size is the bound that read_entry applies to every
        // count.
        const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::istringstream in(text);
        in.imbue(std::locale::classic());

        std::string magic;
        int version = 0;
        size_t n = 0;
        // "kelvara-entity-list 2" passes the word check and then fails as unknown version 2.
        if (!(in >> magic >> version) || magic != kMagic) bad_file(path, "not an entity list file");
        if (version != kVersion) bad_file(path, "unknown version " + std::to_string(version));
        expect(in, "entries", path);
        if (!(in >> n) || n > text.size()) bad_file(path, "bad entry count");

        std::vector<saved_entry> entries;
        // All entries are parsed before any body is made, so a parse error creates no bodies.
        for (size_t i = 0; i < n; ++i) entries.push_back(read_entry(in, static_cast<int>(i), text.size(), path));

        for (const saved_entry& s : entries) {
            BODY* b = make_body(s.shape);
            b->has_colour = s.has_colour;
            b->colour = s.colour;
            if (!s.face_colours.empty()) {
                TopTools_IndexedMapOfShape faces;
                TopExp::MapShapes(b->shape, TopAbs_FACE, faces);
                // Face indices outside 1 to the number of faces are skipped without notice.
                for (const auto& fc : s.face_colours)
                    if (fc.first >= 1 && fc.first <= faces.Extent())
                        b->face_colours.push_back({TopoDS::Face(faces(fc.first)), fc.second});
            }
            made.push_back(b);
        }
    });
    if (r.ok())
        for (BODY* b : made) ents.add(b);
    return r;
}
