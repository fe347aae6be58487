// Parsing a STEP file into placed pieces with their colours.
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>

#include "interop_colour.hxx"
#include "interop_impl.hxx"

namespace {

// An XCAF document that is closed again whatever happens.
struct xcaf_document {
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;
    // If NewDocument fails, doc stays null, and read_step_template checks for that.
    xcaf_document() { app->NewDocument("MDTV-XCAF", doc); }
    ~xcaf_document() {
        try {
            // The close is wrapped in try so the destructor cannot throw while an OpenCASCADE
            // exception is unwinding.
            if (!doc.IsNull() && doc->IsOpened()) app->Close(doc);
        } catch (...) {
        }
    }
};

// Only a surface colour counts. When the shape has no style entry or no surface colour, c is left
// unchanged and false is returned.
bool style_colour(const XCAFPrs_IndexedDataMapOfShapeStyle& styles, const TopoDS_Shape& s,
                  rgb_color& c) {
    const XCAFPrs_Style* st = styles.Seek(s);
    if (!st || !st->IsSetColorSurf()) return false;
    c = from_quantity_colour(st->GetColorSurf());
    return true;
}

// Faces coloured like their body are left out, since the body colour covers them. For a red body
// with one red and one blue face, only the blue face is recorded; for an uncoloured body, every
// styled face is.
void add_face_colours(const XCAFPrs_IndexedDataMapOfShapeStyle& styles, template_body& b) {
    for (TopExp_Explorer fx(b.shape, TopAbs_FACE); fx.More(); fx.Next()) {
        rgb_color c;
        if (!style_colour(styles, fx.Current(), c)) continue;
        if (b.has_colour && c == b.colour) continue;
        b.face_colours.emplace_back(TopoDS::Face(fx.Current()), c);
    }
}

// Splits one leaf of the file into its solids and one body for everything
// else that is not part of a solid.
void split_leaf(const TopoDS_Shape& leaf, int root, bool leaf_coloured, const rgb_color& leaf_colour,
                const XCAFPrs_IndexedDataMapOfShapeStyle& styles, std::vector<template_body>& out) {
    // Each solid becomes its own piece, and its own style colour wins over the leaf colour.
    for (TopExp_Explorer sx(leaf, TopAbs_SOLID); sx.More(); sx.Next()) {
        template_body b;
        b.shape = sx.Current();
        b.root = root;
        b.has_colour = style_colour(styles, b.shape, b.colour);
        if (!b.has_colour && leaf_coloured) {
            b.has_colour = true;
            b.colour = leaf_colour;
        }
        add_face_colours(styles, b);
        out.push_back(std::move(b));
    }

    BRep_Builder builder;
    TopoDS_Compound rest;
    builder.MakeCompound(rest);
    bool any = false;
    // Adds the sub-shapes of kind what that lie outside any shape of kind outside. The chain below
    // takes each loose element once, at its highest level. For a solid plus a free face, the face
    // is taken in the FACE pass, while the solid's faces are skipped because they sit in its
    // shell.
    auto collect = [&](TopAbs_ShapeEnum what, TopAbs_ShapeEnum outside) {
        for (TopExp_Explorer x(leaf, what, outside); x.More(); x.Next()) {
            builder.Add(rest, x.Current());
            any = true;
        }
    };
    collect(TopAbs_SHELL, TopAbs_SOLID);
    collect(TopAbs_FACE, TopAbs_SHELL);
    collect(TopAbs_WIRE, TopAbs_FACE);
    collect(TopAbs_EDGE, TopAbs_WIRE);
    collect(TopAbs_VERTEX, TopAbs_EDGE);
    // A leaf made only of solids gives no extra piece.
    if (!any) return;
    template_body b;
    b.shape = rest;
    b.root = root;
    // The gathered rest is a new compound with no style entry, so it takes the leaf colour.
    b.has_colour = leaf_coloured;
    b.colour = leaf_colour;
    add_face_colours(styles, b);
    out.push_back(std::move(b));
}

}  // namespace

// Reads only colours and names into an XCAF document, then walks the leaf nodes of each free root
// with their placements and splits every leaf into pieces tagged with a zero-based root index.
int read_step_template(const std::string& path, template_data& out) {
    out.bodies.clear();
    try {
        xcaf_document d;
        if (d.doc.IsNull()) return IMPORT_INTERNAL;
        STEPCAFControl_Reader reader;
        reader.SetColorMode(true);
        reader.SetNameMode(true);
        reader.SetLayerMode(false);
        reader.SetPropsMode(false);
        reader.SetGDTMode(false);
        reader.SetMatMode(false);
        reader.SetViewMode(false);
        // A failed parse and a failed transfer give distinct codes.
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return IMPORT_READ_FAILED;
        if (!reader.Transfer(d.doc)) return IMPORT_TRANSFER_FAILED;

        Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(d.doc->Main());
        TDF_LabelSequence roots;
        // The free shapes are the top-level entries; OpenCASCADE sequences are 1-based, hence r -
        // 1 below.
        shapes->GetFreeShapes(roots);
        for (int r = 1; r <= roots.Length(); ++r) {
            TDF_LabelSequence one;
            // Exploring one root at a time tells each leaf which root it came from.
            one.Append(roots.Value(r));
            for (XCAFPrs_DocumentExplorer ex(d.doc, one, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
                 ex.More(); ex.Next()) {
                const XCAFPrs_DocumentNode& node = ex.Current();
                TopoDS_Shape leaf;
                if (!XCAFDoc_ShapeTool::GetShape(node.RefLabel, leaf) || leaf.IsNull()) continue;
                // The node location is the leaf's accumulated placement, which puts the leaf in
                // model space.
                leaf.Location(node.Location);
                XCAFPrs_IndexedDataMapOfShapeStyle styles;
                // The styles are keyed by located shapes built with the same location, so the
                // faces and solids found by the explorers later match the keys.
                XCAFPrs::CollectStyleSettings(node.RefLabel, leaf.Location(), styles);
                rgb_color leaf_colour;
                const bool leaf_coloured = node.Style.IsSetColorSurf();
                if (leaf_coloured) leaf_colour = from_quantity_colour(node.Style.GetColorSurf());
                split_leaf(leaf, r - 1, leaf_coloured, leaf_colour, styles, out.bodies);
            }
        }
        return IMPORT_OK;
    } catch (const Standard_Failure&) {
        // The output is cleared so a half-read file is never returned.
        out.bodies.clear();
        return IMPORT_INTERNAL;
    } catch (...) {
        out.bodies.clear();
        return IMPORT_INTERNAL;
    }
}
