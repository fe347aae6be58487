// An assembly model as an XCAF document: named parts, assemblies, colours.
#include <BRep_Builder.hxx>
#include <TDataStd_Name.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include "export_shapes.hxx"
#include "interop_colour.hxx"

// Builds an XCAF document from an assembly model. Each model without references becomes one named
// part. Each model with references becomes a named assembly whose components are its own bodies,
// as one part, and its referenced models, added recursively. Placements are baked into the
// geometry through place_body rather than written as component locations. Body and face colours
// are set on the part or its sub-shape labels and collected once each in colours_.
std::wstring model_stem(const asm_model* m) {
    if (!m) return {};
    // A named model keeps its own name; a model with no name and no references gets an empty stem.
    if (!m->name().empty()) return m->name();
    std::wstring stem;
    bool first = true;
    // The stem is the shared prefix before the last underscore of each referenced model's name,
    // when every suffix is all digits: bolt_1 and bolt_12 give bolt. A name without such a suffix,
    // or a differing prefix, gives an empty stem.
    for (const asm_model_ref& r : m->refs()) {
        if (!r.model) continue;
        const std::wstring& n = r.model->name();
        const size_t cut = n.find_last_of(L'_');
        if (cut == std::wstring::npos || cut + 1 == n.size() ||
            n.find_first_not_of(L"0123456789", cut + 1) != std::wstring::npos)
            return {};
        if (first) stem = n.substr(0, cut);
        else if (n.substr(0, cut) != stem) return {};
        first = false;
    }
    return stem;
}

export_document::export_document(const asm_model* model, double mesh_deflection)
    : deflection_(mesh_deflection) {
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc_);
    try {
        XCAFDoc_DocumentTool::SetLengthUnit(doc_, 0.001);  // millimetres
        if (!model) return;
        // A null model leaves an empty document with only the length unit set.
        add_model(model, nullptr);
        XCAFDoc_DocumentTool::ShapeTool(doc_->Main())->UpdateAssemblies();
    } catch (...) {
        close();  // the destructor does not run for a half-made object
        throw;
    }
}

export_document::~export_document() { close(); }

void export_document::close() noexcept {
    // Errors while closing are swallowed, so close can stay noexcept for the destructor.
    try {
        if (!doc_.IsNull() && doc_->IsOpened()) XCAFApp_Application::GetApplication()->Close(doc_);
    } catch (...) {
    }
}

void export_document::note_colour(const rgb_color& c) {
    // A linear search keeps colours_ free of duplicates, in first-seen order.
    for (const rgb_color& k : colours_)
        if (k == c) return;
    colours_.push_back(c);
}

TDF_Label export_document::add_part(const std::vector<BODY*>& bodies, const std::wstring& name,
                                    const SPAtransf* bake) {
    // A positive deflection asks place_body for a copy, and each placed copy is then meshed to
    // that deflection.
    const bool copy = deflection_ > 0;
    std::vector<placed_body> placed;
    for (BODY* b : bodies) {
        placed_body p = place_body(b, bake, copy);
        // Bodies that give a null shape are left out; with none left, the returned label is null
        // and add_component skips it.
        if (p.shape.IsNull()) continue;
        if (copy) mesh_shape(p.shape, deflection_);
        placed.push_back(std::move(p));
    }
    if (placed.empty()) return TDF_Label();

    TopoDS_Shape shape;
    // A single body is the part shape itself; several are grouped in a compound.
    if (placed.size() == 1) {
        shape = placed.front().shape;
    } else {
        BRep_Builder builder;
        TopoDS_Compound c;
        builder.MakeCompound(c);
        for (const placed_body& p : placed) builder.Add(c, p.shape);
        shape = c;
    }
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc_->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc_->Main());
    // AddShape is asked not to expand the shape into an assembly.
    const TDF_Label part = shapes->AddShape(shape, Standard_False);
    TDataStd_Name::Set(part, to_ext_string(name));
    ++parts_;

    for (const placed_body& p : placed) {
        if (p.has_colour) {
            // With one body the colour goes on the part label; otherwise it goes on that body's
            // sub-shape label in the compound, and is skipped if no label is made.
            const TDF_Label target = placed.size() == 1 ? part : shapes->AddSubShape(part, p.shape);
            if (!target.IsNull()) {
                colours->SetColor(target, to_quantity_colour(p.colour), XCAFDoc_ColorSurf);
                note_colour(p.colour);
            }
        }
        for (const auto& fc : p.face_colours) {
            // Face colours go on sub-shape labels; faces that get no label are skipped.
            const TDF_Label face = shapes->AddSubShape(part, fc.first);
            if (face.IsNull()) continue;
            colours->SetColor(face, to_quantity_colour(fc.second), XCAFDoc_ColorSurf);
            note_colour(fc.second);
        }
    }
    return part;
}

TDF_Label export_document::add_model(const asm_model* m, const SPAtransf* bake) {
    const std::vector<BODY*> bodies = m->bodies();
    // A model without references becomes a single part named after the model.
    if (m->refs().empty()) return add_part(bodies, m->name(), bake);

    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc_->Main());
    const TDF_Label assembly = shapes->NewShape();
    const std::wstring stem = model_stem(m);
    TDataStd_Name::Set(assembly, to_ext_string(stem.empty() ? L"assembly" : stem));
    auto add_component = [&](const TDF_Label& child, const TopLoc_Location& loc,
                             const std::wstring& name) {
        // Null children, from models with nothing to write, add no component.
        if (child.IsNull()) return;
        const TDF_Label comp = shapes->AddComponent(assembly, child, loc);
        if (!comp.IsNull()) TDataStd_Name::Set(comp, to_ext_string(name));
    };
    // The model's own bodies become one component with the model's name.
    if (!bodies.empty()) add_component(add_part(bodies, m->name(), bake), TopLoc_Location(), m->name());

    // Every reference is written without a placement: its placement goes into
    // the geometry below it, so each body lies in the file where it lies in
    // the model, as a product of its own.
    for (const asm_model_ref& r : m->refs()) {
        if (!r.model) continue;
        // The reference's transform is combined with the placement inherited from the parents, so
        // nested references accumulate every level.
        const SPAtransf combined = bake ? r.transform * *bake : r.transform;
        add_component(add_model(r.model, &combined), TopLoc_Location(), r.model->name());
    }
    return assembly;
}
