// The STEP import front: converter, options, log and the document that hands
// the bodies over.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <fstream>
#include <map>

#include "entity_impl.hxx"
#include "interop_impl.hxx"
#include "kernel/interop.hxx"

namespace {

// The file is reopened in append mode for each line, so earlier lines are already written if a
// later step fails; an empty path turns logging off.
void log_line(const std::string& log_path, const std::string& text) {
    if (log_path.empty()) return;
    std::ofstream out(log_path, std::ios::app);
    out << text << '\n';
}

// IMPORT_INTERNAL and any unlisted code fall through to the default text.
const char* import_error_text(int code) {
    switch (code) {
    case IMPORT_FILE_MISSING: return "file not found";
    case IMPORT_READ_FAILED: return "not a readable STEP file";
    case IMPORT_TRANSFER_FAILED: return "no geometry could be made from the file";
    default: return "the reader failed";
    }
}

// A fresh copy of pieces of a parsed file as one body: the cached shapes are
// never handed out, so nothing a build does can reach them.
BODY* body_from_pieces(const std::vector<const template_body*>& pieces, bool attributes) {
    // Several pieces are put into one compound, so a single copy keeps sub-shapes they share
    // shared.
    TopoDS_Shape source;
    if (pieces.size() == 1) {
        source = pieces.front()->shape;
    } else {
        BRep_Builder builder;
        TopoDS_Compound c;
        builder.MakeCompound(c);
        for (const template_body* p : pieces) builder.Add(c, p->shape);
        source = c;
    }
    // Copies the geometry as well as the topology but not the mesh, so the body shares nothing
    // with the cached template.
    BRepBuilderAPI_Copy copier(source, Standard_True, Standard_False);
    BODY* body = make_body(copier.Shape());
    if (!attributes) return body;
    for (const template_body* p : pieces) {
        // The body colour comes from the first coloured piece. With pieces uncoloured, red and
        // blue, the body is red and blue is dropped.
        if (p->has_colour && !body->has_colour) {
            body->has_colour = true;
            body->colour = p->colour;
        }
        for (const auto& fc : p->face_colours) {
            // Face colours are keyed by the cached faces; ModifiedShape maps each one to its copy,
            // and null or non-face images are skipped.
            const TopoDS_Shape& image = copier.ModifiedShape(fc.first);
            if (image.IsNull() || image.ShapeType() != TopAbs_FACE) continue;
            body->face_colours.push_back({TopoDS::Face(image), fc.second});
        }
    }
    return body;
}

}  // namespace

// log_path_ is cleared first, so a failed open leaves logging off instead of still pointing at the
// previous log.
SPAIResult SPAIConverter::StartLog(const SPAIFile& f) {
    log_path_.clear();
    std::ofstream out(f.path(), std::ios::trunc);
    if (!out) return SPAIResult(IMPORT_LOG_FAILED);
    out << "STEP import log\n";
    log_path_ = f.path();
    return {};
}

// Nothing needs closing, because log_line opens the file for each line.
SPAIResult SPAIConverter::StopLog() {
    log_path_.clear();
    return {};
}

// Reads the options, gets the parsed file from the cache or a fresh parse, copies its pieces into
// new bodies, and adds those bodies to dst only after all of them are made.
SPAIResult SPAIConverter::Convert(const SPAIDocument& src, SPAIAcisDocument& dst) {
    std::vector<BODY*> made;
    try {
        const bool flatten = opts_.Get("Flatten");
        const bool attributes = opts_.Get("TranslateAttributes");
        log_line(log_path_, "Reading " + src.path());

        std::shared_ptr<const template_data> data;
        bool from_cache = false;
        // log_path_ also receives the reader's own messages when the file has to be parsed again.
        const int code = cached_step_template(src.path(), log_path_, data, from_cache);
        if (code != IMPORT_OK) {
            log_line(log_path_, std::string("Failed: ") + import_error_text(code));
            return SPAIResult(code);
        }
        if (from_cache) log_line(log_path_, "Unchanged since the last read");

        if (flatten) {
            // Every solid placed in model space as its own body, in file order.
            for (const template_body& p : data->bodies) made.push_back(body_from_pieces({&p}, attributes));
        } else {
            // One body per top-level entry of the file.
            std::map<int, std::vector<const template_body*>> roots;
            // std::map orders the groups by root index, so bodies follow the order of the
            // top-level entries, and each group keeps file order.
            for (const template_body& p : data->bodies) roots[p.root].push_back(&p);
            for (const auto& r : roots) made.push_back(body_from_pieces(r.second, attributes));
        }
        for (BODY* b : made) dst.entities().add(b);
        log_line(log_path_, "Bodies: " + std::to_string(made.size()));
        return {};
    } catch (...) {
        // journal_kill snapshots each body first when a transaction is open, so a rollback
        // restores them as they were.
        for (BODY* b : made) journal_kill(b);
        log_line(log_path_, "Failed: the reader failed");
        return SPAIResult(IMPORT_INTERNAL);
    }
}

// After DetachEntities the caller owns the entities; otherwise every entity still in the list is
// killed.
SPAIAcisDocument::~SPAIAcisDocument() {
    if (detached_) return;
    // Entities never handed over die with the document.
    for (ENTITY* e = ents_.first(); e; e = ents_.next()) journal_kill(e);
}

// Hands out the document's own list, so the pointer is valid only while the document lives.
SPAIResult SPAIAcisDocument::GetEntities(ENTITY_LIST*& ents) {
    ents = &ents_;
    return {};
}

SPAIResult SPAIAcisDocument::DetachEntities() {
    detached_ = true;
    return {};
}
