// STEP AP214 with product names and colours.
#include <APIHeaderSection_MakeHeader.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepVisual_ColourRgb.hxx>
#include <StepVisual_MechanicalDesignGeometricPresentationRepresentation.hxx>
#include <StepVisual_StyledItem.hxx>
#include <XSControl_WorkSession.hxx>
#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "export_shapes.hxx"
#include "interop_colour.hxx"

namespace {

Handle(TCollection_HAsciiString) hstr(const std::string& s) {
    return new TCollection_HAsciiString(s.c_str());
}

std::string ascii_name(const std::wstring& w) {
    std::string out;
    for (wchar_t c : w) out.push_back(c > 0 && c < 128 ? static_cast<char>(c) : '?');
    return out;
}

std::string timestamp(bool deterministic) {
    if (deterministic) return "2000-01-01T00:00:00";
    char buf[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// OpenCASCADE keeps colours in single precision, so the file would carry
// 0.199999998682 for 0.2. Each colour entity is set back to the value given.
void restore_exact_colours(const Handle(StepData_StepModel)& model, const std::vector<rgb_color>& given) {
    for (int i = 1; i <= model->NbEntities(); ++i) {
        Handle(StepVisual_ColourRgb) c = Handle(StepVisual_ColourRgb)::DownCast(model->Value(i));
        if (c.IsNull()) continue;
        for (const rgb_color& g : given) {
            const rgb_color clamped(colour_channel_clamp(g.red), colour_channel_clamp(g.green),
                                    colour_channel_clamp(g.blue));
            if (std::fabs(c->Red() - clamped.red) < 1e-6 && std::fabs(c->Green() - clamped.green) < 1e-6 &&
                std::fabs(c->Blue() - clamped.blue) < 1e-6) {
                c->SetRed(clamped.red);
                c->SetGreen(clamped.green);
                c->SetBlue(clamped.blue);
                break;
            }
        }
    }
}

// The writer numbers assembly occurrences with a counter that runs on across
// the process; numbered per file, the same model gives the same bytes.
void renumber_occurrences(const Handle(StepData_StepModel)& model) {
    int next = 0;
    for (int i = 1; i <= model->NbEntities(); ++i) {
        Handle(StepRepr_NextAssemblyUsageOccurrence) nauo =
            Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(model->Value(i));
        if (!nauo.IsNull()) nauo->SetId(hstr(std::to_string(++next)));
    }
}

// The writer adds the colour presentation of each product at the end, in an
// order that follows where the shapes lie in memory: the same model could be
// written with its colour entities in another order each time. Those entities
// are laid out again here, product by product in the order of the items they
// colour. Gives the model to write.
Handle(StepData_StepModel) order_colour_entities(const Handle(StepData_StepModel)& model) {
    typedef StepVisual_MechanicalDesignGeometricPresentationRepresentation presentation;
    const int n = model->NbEntities();
    int tail = 0;  // where the colour presentations begin
    for (int i = 1; i <= n && tail == 0; ++i)
        if (model->Value(i)->IsKind(STANDARD_TYPE(presentation))) tail = i;
    if (tail == 0) return model;

    // Each presentation keyed by the numbers of the items it colours, which
    // lie before the tail and keep their places.
    std::vector<std::pair<std::vector<int>, Handle(Standard_Transient)>> keyed;
    for (int i = tail; i <= n; ++i) {
        Handle(presentation) p = Handle(presentation)::DownCast(model->Value(i));
        if (p.IsNull()) continue;
        std::vector<int> key;
        for (int k = 1; k <= p->NbItems(); ++k) {
            Handle(StepVisual_StyledItem) styled = Handle(StepVisual_StyledItem)::DownCast(p->ItemsValue(k));
            if (!styled.IsNull() && !styled->Item().IsNull()) key.push_back(model->Number(styled->Item()));
        }
        std::sort(key.begin(), key.end());
        for (int k : key)
            if (k == 0 || k >= tail) return model;  // not laid out as expected: keep the writer's order
        keyed.emplace_back(key, p);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    Handle(StepData_StepModel) ordered = Handle(StepData_StepModel)::DownCast(model->NewEmptyModel());
    if (ordered.IsNull()) return model;
    ordered->SetGTool(model->GTool());
    ordered->GetFromAnother(model);
    for (int i = 1; i < tail; ++i) ordered->AddEntity(model->Value(i));
    for (const auto& k : keyed) ordered->AddWithRefs(k.second);
    if (ordered->NbEntities() != n) return model;  // something of the tail is not reached
    for (int i = tail; i <= n; ++i)
        if (ordered->Number(model->Value(i)) == 0) return model;
    return ordered;
}

void write_header(const Handle(StepData_StepModel)& model, const asm_model* m, bool deterministic) {
    APIHeaderSection_MakeHeader header(model);
    std::string name = ascii_name(model_stem(m));
    if (name.empty()) name = "Kelvara model";
    header.SetName(hstr(name));
    header.SetTimeStamp(hstr(timestamp(deterministic)));
    header.SetAuthorValue(1, hstr(""));
    header.SetOrganizationValue(1, hstr(""));
    header.SetPreprocessorVersion(hstr("Kelvara modelling layer"));
    header.SetOriginatingSystem(hstr("Kelvara"));
    header.SetAuthorisation(hstr(""));
    header.SetDescriptionValue(1, hstr("Kelvara catalog component"));
}

}  // namespace

outcome api_export_step(const asm_model* model, const std::string& path, const export_options& opts) {
    if (!model) return outcome(KERR_BAD_ARGUMENT, "api_export_step: no model");
    try {
        export_document d(model, 0);
        if (d.empty()) return outcome(KERR_BAD_ARGUMENT, "api_export_step: the model holds no geometry");

        STEPCAFControl_Writer writer;
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        Interface_Static::SetCVal("write.step.unit", "MM");
        writer.SetColorMode(Standard_True);
        writer.SetNameMode(Standard_True);
        writer.SetLayerMode(Standard_False);
        writer.SetPropsMode(Standard_False);
        writer.SetMaterialMode(Standard_False);
        if (!writer.Transfer(d.doc(), STEPControl_AsIs))
            return outcome(KERR_INTERNAL, "api_export_step: the model could not be translated");
        const Handle(StepData_StepModel) written = writer.ChangeWriter().Model();
        const Handle(StepData_StepModel) step = order_colour_entities(written);
        if (step != written) writer.ChangeWriter().WS()->SetModel(step);
        restore_exact_colours(step, d.colours());
        renumber_occurrences(step);
        write_header(step, model, opts.deterministic);
        return write_replacing(path, [&](const std::string& tmp) {
            return writer.Write(tmp.c_str()) == IFSelect_RetDone;
        });
    } catch (const Standard_Failure& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_step: ") + e.GetMessageString());
    } catch (const std::exception& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_step: ") + e.what());
    }
}
