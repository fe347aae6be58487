// Reading a written STEP file back: each placed part with its name, volume and
// colours, as a user opening the file would see them.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>

#include "export_shapes.hxx"
#include "interop_colour.hxx"

namespace {

// Keeps the first place of each colour, so a colour set on the product and again on its faces is
// listed once.
void add_colour(std::vector<rgb_color>& out, const rgb_color& c) {
    for (const rgb_color& k : out)
        if (k == c) return;
    out.push_back(c);
}

// The name comes from the referenced label, while the shape is taken at the node's placement, so
// the volume and colours are those of this instance in the assembly.
step_product_info describe(const XCAFPrs_DocumentNode& node) {
    step_product_info info;
    Handle(TDataStd_Name) name;
    if (node.RefLabel.FindAttribute(TDataStd_Name::GetID(), name)) info.name = from_ext_string(name->Get());

    TopoDS_Shape shape;
    // A label without a shape gives only its name, with has_solid and volume left at their
    // defaults.
    if (!XCAFDoc_ShapeTool::GetShape(node.RefLabel, shape) || shape.IsNull()) return info;
    // The node's location replaces the shape's own, and the styles below are collected with the
    // same location, so the faces explored here are found as keys in that map.
    shape.Location(node.Location);
    // The volume is asked only of shapes that hold a solid.
    info.has_solid = TopExp_Explorer(shape, TopAbs_SOLID).More();
    if (info.has_solid) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        info.volume = props.Mass();
    }

    if (node.Style.IsSetColorSurf()) add_colour(info.colours, from_quantity_colour(node.Style.GetColorSurf()));
    XCAFPrs_IndexedDataMapOfShapeStyle styles;
    XCAFPrs::CollectStyleSettings(node.RefLabel, shape.Location(), styles);
    // Solids come before faces, so solid colours precede face colours in the list, after the
    // node's own surface colour.
    for (TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_FACE}) {
        for (TopExp_Explorer x(shape, kind); x.More(); x.Next()) {
            const XCAFPrs_Style* st = styles.Seek(x.Current());
            if (st && st->IsSetColorSurf()) add_colour(info.colours, from_quantity_colour(st->GetColorSurf()));
        }
    }
    return info;
}

}  // namespace

// Reads the file into a new XCAF document and describes each leaf of the assembly tree in the
// explorer's order. out is cleared on entry and again on any exception, so a failed read leaves it
// empty.
outcome api_read_step_products(const std::string& path, std::vector<step_product_info>& out) {
    out.clear();
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;
    outcome result;
    try {
        app->NewDocument("MDTV-XCAF", doc);
        STEPCAFControl_Reader reader;
        // Without colour and name modes the transfer would carry no styles or names for describe()
        // to find.
        reader.SetColorMode(Standard_True);
        reader.SetNameMode(Standard_True);
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
            result = outcome(KERR_FILE, "api_read_step_products: cannot read " + path);
        } else if (!reader.Transfer(doc)) {
            result = outcome(KERR_FILE, "api_read_step_products: no geometry in " + path);
        } else {
            // Only leaf nodes are visited: each path to a part gives one entry, so a part placed
            // twice gives two entries and assemblies give none.
            for (XCAFPrs_DocumentExplorer ex(doc, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); ex.More();
                 ex.Next())
                out.push_back(describe(ex.Current()));
        }
    } catch (const Standard_Failure& e) {
        out.clear();
        result = outcome(KERR_INTERNAL, std::string("api_read_step_products: ") + e.GetMessageString());
    } catch (const std::exception& e) {
        out.clear();
        result = outcome(KERR_INTERNAL, std::string("api_read_step_products: ") + e.what());
    }
    // Closing has its own try after either path, so a failure while closing cannot replace the
    // result already set.
    try {
        if (!doc.IsNull() && doc->IsOpened()) app->Close(doc);
    } catch (...) {
    }
    return result;
}
