// The STEP file of an output assembly as another CAD system reads it: one
// root product named after the part number, and under it, at the identity
// placement, one product per body, named after its sub-model, coloured, with
// the body's volume and its box where the body lies. The file is read here
// with the plain STEP reader and document, not with the layer's own reading.
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cmath>
#include <functional>
#include <optional>

#include "exchange_support.hxx"

using namespace exch;

namespace {

// ---- reading, as another system would ---------------------------------

struct read_colour {
    double r = 0, g = 0, b = 0;
};

struct read_product {
    std::string name;
    // Set when any of the twelve entries of the component's 3 × 4 transform differs from the
    // identity by more than 1e-12.
    bool placed = false;     // the reference carries a placement
    bool assembly = false;   // the product is itself an assembly
    int solids = 0;
    double volume = 0;
    // The box stays at zeros when the shape's bounding box is void.
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    // Taken from the referred shape's label, else the component's label, else the first coloured
    // sub-shape that is not a face.
    std::optional<read_colour> colour;                      // of the product's shape
    std::vector<std::pair<gp_Pnt, read_colour>> face_colours;  // face centre, colour
};

struct read_file {
    // Counts all free shapes, but only the components of the first root are read.
    int roots = 0;
    std::string root_name;
    bool root_is_assembly = false;
    std::vector<read_product> products;
};

std::string name_of(const TDF_Label& l) {
    Handle(TDataStd_Name) n;
    // A label with no name attribute gives an empty string; otherwise the stored name is converted
    // to ASCII.
    if (!l.FindAttribute(TDataStd_Name::GetID(), n)) return {};
    TCollection_AsciiString a(n->Get());
    return a.ToCString();
}

std::optional<read_colour> colour_of(const Handle(XCAFDoc_ColorTool)& tool, const TDF_Label& l) {
    Quantity_Color q;
    // A surface colour is preferred and a generic colour is the fallback; with neither, the
    // optional stays empty.
    if (!tool->GetColor(l, XCAFDoc_ColorSurf, q) && !tool->GetColor(l, XCAFDoc_ColorGen, q)) return {};
    read_colour c;
    // Values are read in sRGB so they can be compared directly with the rgb_color values the cases
    // set.
    q.Values(c.r, c.g, c.b, Quantity_TOC_sRGB);
    return c;
}

read_file read_step(const std::string& path) {
    read_file out;
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;
    app->NewDocument("MDTV-XCAF", doc);
    STEPCAFControl_Reader reader;
    // Colour and name modes are on so the transfer attaches colours and product names to the
    // labels read below.
    reader.SetColorMode(Standard_True);
    reader.SetNameMode(Standard_True);
    // EXPECT rather than ASSERT, because the function returns a value; after a failed read it goes
    // on and returns empty results for the test to catch.
    EXPECT_EQ(reader.ReadFile(path.c_str()), IFSelect_RetDone);
    EXPECT_TRUE(reader.Transfer(doc));
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());

    TDF_LabelSequence roots;
    shapes->GetFreeShapes(roots);
    out.roots = roots.Length();
    if (roots.IsEmpty()) return out;
    const TDF_Label root = roots.First();
    out.root_name = name_of(root);
    out.root_is_assembly = XCAFDoc_ShapeTool::IsAssembly(root);
    TDF_LabelSequence components;
    // Only direct components are listed; a nested product shows up as one entry with `assembly`
    // set.
    XCAFDoc_ShapeTool::GetComponents(root, components, Standard_False);
    for (const TDF_Label& comp : components) {
        read_product p;
        const gp_Trsf t = XCAFDoc_ShapeTool::GetLocation(comp).Transformation();
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                if (std::fabs(t.Value(i, j) - (i == j ? 1 : 0)) > 1e-12) p.placed = true;
        TDF_Label ref;
        // A component with no referred shape is skipped, so there can be fewer products than
        // components; the caller's size check catches that.
        if (!XCAFDoc_ShapeTool::GetReferredShape(comp, ref)) continue;
        p.name = name_of(ref);
        p.assembly = XCAFDoc_ShapeTool::IsAssembly(ref);
        const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(ref);
        for (TopExp_Explorer x(shape, TopAbs_SOLID); x.More(); x.Next()) ++p.solids;
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        p.volume = props.Mass();
        Bnd_Box box;
        // With both flags false, the box uses the exact geometry without triangulation or
        // tolerance padding, so it matches the body's extent within 1e-6.
        BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
        if (!box.IsVoid()) box.Get(p.lo[0], p.lo[1], p.lo[2], p.hi[0], p.hi[1], p.hi[2]);

        p.colour = colour_of(colours, ref);
        if (!p.colour) p.colour = colour_of(colours, comp);
        TDF_LabelSequence subs;
        XCAFDoc_ShapeTool::GetSubShapes(ref, subs);
        // Coloured face sub-shapes are recorded by their area centroid; the first coloured
        // sub-shape that is not a face fills a missing product colour.
        for (const TDF_Label& sub : subs) {
            const std::optional<read_colour> c = colour_of(colours, sub);
            const TopoDS_Shape s = XCAFDoc_ShapeTool::GetShape(sub);
            if (!c || s.IsNull()) continue;
            if (s.ShapeType() == TopAbs_FACE) {
                GProp_GProps fp;
                BRepGProp::SurfaceProperties(s, fp);
                p.face_colours.emplace_back(fp.CentreOfMass(), *c);
            } else if (!p.colour) {
                p.colour = c;  // the colour of the solid inside the product
            }
        }
        out.products.push_back(p);
    }
    app->Close(doc);
    return out;
}

void expect_colour(const std::optional<read_colour>& got, const rgb_color& want) {
    // An ASSERT here returns only from this helper, so the caller's later checks still run.
    ASSERT_TRUE(got.has_value()) << "no colour";
    EXPECT_NEAR(got->r, want.red, 1e-6);
    EXPECT_NEAR(got->g, want.green, 1e-6);
    EXPECT_NEAR(got->b, want.blue, 1e-6);
}

// ---- the cases ----------------------------------------------------------

const rgb_color kBlue(0.2, 0.4, 0.8);
// Distinct colours let a swap between two bodies' products show up as a colour mismatch.
const rgb_color kGrey(0.5, 0.5, 0.5);
const rgb_color kRed(0.9, 0.1, 0.05);

void move(BODY* b, const SPAtransf& t) { ASSERT_TRUE(api_transform_entity(b, t).ok()); }

// One body as the case builds it and what a reader must find for it.
struct body_case {
    // The body is built only when the case runs, inside that case's kernel_scope, since Cases() is
    // called before any scope exists.
    std::function<BODY*()> make;
    rgb_color colour;
    double volume;
    double lo[3], hi[3];
    // Left empty when no face colour is expected; the test then requires none at all.
    std::optional<gp_Pnt> red_face;  // centre of the face painted red, where it lies
};

// A 10 x 20 x 30 block at the origin.
body_case plain_block(const rgb_color& c) {
    // The lambda captures the colour by value, so it stays valid after this call returns.
    return {[c] {
                BODY* b = block(0, 0, 0, 10, 20, 30);
                paint(b, c);
                return b;
            },
            c, 6000, {0, 0, 0}, {10, 20, 30}, {}};
}

// A cylinder r 3, h 12 on the z axis, moved 50 along x.
body_case moved_cylinder(const rgb_color& c) {
    return {[c] {
                BODY* b = cylinder(3, 12);
                paint(b, c);
                // A cylinder of radius 3 moved 50 along x spans x 47..53 and y −3..3; volume
                // π·3²·12.
                move(b, translate_transf(SPAvector(50, 0, 0)));
                return b;
            },
            c, M_PI * 9 * 12, {47, -3, 0}, {53, 3, 12}, {}};
}

// A 4 x 6 x 2 block turned a quarter about z ((x, y) to (-y, x)) and lifted
// 40: it spans x -6..0, y 0..4, z 40..42.
body_case turned_block(const rgb_color& c) {
    return {[c] {
                BODY* b = block(0, 0, 0, 4, 6, 2);
                paint(b, c);
                // The quarter turn maps x 0..4, y 0..6 to x −6..0, y 0..4; the volume is 4·6·2 =
                // 48.
                move(b, rotate_transf(M_PI / 2, SPAvector(0, 0, 1)));
                move(b, translate_transf(SPAvector(0, 0, 40)));
                return b;
            },
            c, 48, {-6, 0, 40}, {0, 4, 42}, {}};
}

// The cylinder's top face painted red before the cylinder is moved 50 along
// x and 10 along z: the red face's centre ends at (50, 0, 22).
body_case cylinder_with_red_top(const rgb_color& c) {
    return {[c] {
                BODY* b = cylinder(3, 12);
                paint(b, c);
                // The face near (0, 0, 12) is the top, chosen before the move; moving by (50, 0,
                // 10) puts the box at z 10..22.
                paint_face_near(b, 0, 0, 12, kRed);
                move(b, translate_transf(SPAvector(50, 0, 10)));
                return b;
            },
            c, M_PI * 9 * 12, {47, -3, 10}, {53, 3, 22}, gp_Pnt(50, 0, 22)};
}

struct file_case {
    const char* what;
    std::wstring stem;
    std::string root_name;
    std::vector<body_case> bodies;
    // One placement per body, in body order; left empty when the case gives none.
    std::vector<SPAtransf> placements = {};  // of the sub-models' references
};

// The block of plain_block, its sub-model referenced 5 along x and 100 up.
body_case block_placed_by_reference(const rgb_color& c) {
    body_case b = plain_block(c);
    // Only the expected box moves, to x 5..15 and z 100..130: the reference's placement must come
    // out baked into the product's shape, since products must read unplaced.
    b.lo[0] = 5, b.hi[0] = 15, b.lo[2] = 100, b.hi[2] = 130;
    return b;
}

std::vector<file_case> Cases() {
    return {
        {"one body", L"KV-1", "KV-1", {plain_block(kBlue)}},
        {"two bodies, one moved", L"KV-2", "KV-2", {plain_block(kBlue), moved_cylinder(kGrey)}},
        {"three bodies, two moved", L"KEES16-50", "KEES16-50",
         {plain_block(kBlue), moved_cylinder(kBlue), turned_block(kBlue)}},
        {"one body turned and moved", L"KV-T", "KV-T", {turned_block(kGrey)}},
        {"face-coloured, moved", L"KV-F", "KV-F", {cylinder_with_red_top(kBlue)}},
        {"no part number", L"", "assembly", {plain_block(kBlue), moved_cylinder(kGrey)}},
        {"placed by the reference", L"KV-R", "KV-R", {moved_cylinder(kGrey), block_placed_by_reference(kBlue)},
         {SPAtransf(), translate_transf(SPAvector(5, 0, 100))}},
    };
}

// Copies each wide character to a char, which keeps the ASCII stems used here unchanged.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

}  // namespace

TEST(StepStructure, EveryBodyIsANamedColouredProductInPlace) {
    for (const file_case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A fresh scope and folder per case keep one case's bodies and files out of the next.
        kernel_scope scope;
        scratch_folder dir;
        std::vector<BODY*> bodies;
        for (const body_case& b : c.bodies) bodies.push_back(b.make());
        model_ptr model(make_assembly(bodies, c.stem, c.placements));
        const std::string path = dir.file("part.step");
        const outcome r = api_export_step(model.get(), path);
        ASSERT_TRUE(r.ok()) << r.text();

        const read_file f = read_step(path);
        EXPECT_EQ(f.roots, 1);
        EXPECT_TRUE(f.root_is_assembly);
        EXPECT_EQ(f.root_name, c.root_name);
        // Products are matched to bodies by index, so the components must come out in body order.
        ASSERT_EQ(f.products.size(), c.bodies.size());
        for (size_t k = 0; k < c.bodies.size(); ++k) {
            SCOPED_TRACE("body " + std::to_string(k + 1));
            const body_case& want = c.bodies[k];
            const read_product& got = f.products[k];
            // Product k, counted from 1, is named stem_k; for example, the cylinder in the second
            // case is "KV-2_2", and the empty stem gives "_1".
            EXPECT_EQ(got.name, narrow(c.stem) + "_" + std::to_string(k + 1));
            EXPECT_FALSE(got.placed) << "referenced with a placement";
            EXPECT_FALSE(got.assembly) << "a body is written as an assembly of its own";
            EXPECT_EQ(got.solids, 1);
            // The tolerance is relative: 1e-6 of the expected volume.
            EXPECT_NEAR(got.volume, want.volume, 1e-6 * want.volume);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(got.lo[i], want.lo[i], 1e-6) << "low end of axis " << i;
                EXPECT_NEAR(got.hi[i], want.hi[i], 1e-6) << "high end of axis " << i;
            }
            expect_colour(got.colour, want.colour);
            if (want.red_face) {
                ASSERT_EQ(got.face_colours.size(), 1u);
                // The red face's centroid must lie within 1e-6 of where the moved top ends.
                EXPECT_LT(got.face_colours[0].first.Distance(*want.red_face), 1e-6);
                expect_colour(got.face_colours[0].second, kRed);
            } else {
                EXPECT_TRUE(got.face_colours.empty());
            }
        }
        const std::string text = read_bytes(path);
        EXPECT_EQ(text.find("Open CASCADE STEP translator"), std::string::npos)
            << "a product without a name of ours";
    }
}

TEST(StepStructure, MovedBodiesGiveTheSameBytesEachTime) {
    kernel_scope scope;
    scratch_folder dir;
    // Index 2 is the three-body case; its bodies are built here, inside this test's scope.
    const file_case three = Cases()[2];
    std::vector<BODY*> bodies;
    for (const body_case& b : three.bodies) bodies.push_back(b.make());
    model_ptr model(make_assembly(bodies, L"KEES16-50"));
    for (const char* ext : {"step", "glb", "stl"}) {
        SCOPED_TRACE(ext);
        const std::string one = dir.file(std::string("one.") + ext), two = dir.file(std::string("two.") + ext);
        ASSERT_TRUE(api_export_file(model.get(), one).ok());
        ASSERT_TRUE(api_export_file(model.get(), two).ok());
        const std::string bytes = read_bytes(one);
        // Requiring bytes rules out two empty files passing as equal.
        EXPECT_FALSE(bytes.empty());
        // Each format is exported twice from the same model, and the two files must match byte for
        // byte.
        EXPECT_TRUE(bytes == read_bytes(two));
    }
}
