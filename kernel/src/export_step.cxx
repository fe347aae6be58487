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
#include <TCollection_HAsciiString.hxx>

#include <cmath>
#include <ctime>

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

void write_header(const Handle(StepData_StepModel)& model, const asm_model* m, bool deterministic) {
    APIHeaderSection_MakeHeader header(model);
    std::string name = ascii_name(m->name());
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
        const Handle(StepData_StepModel) step = writer.ChangeWriter().Model();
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
