// Binary glTF: one node per sub-model, named, with per-face colours.
#include <Message_ProgressRange.hxx>
#include <RWGltf_CafWriter.hxx>
#include <RWMesh_CoordinateSystem.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>

#include <cstdio>

#include "export_shapes.hxx"

outcome api_export_gltf(const asm_model* model, const std::string& path, const export_options& opts) {
    if (!model) return outcome(KERR_BAD_ARGUMENT, "api_export_gltf: no model");
    try {
        // glTF colours are linear; the document holds the display colours
        // through the sRGB conversion, so a viewer shows the colour given.
        export_document d(model, opts.deflection > 0 ? opts.deflection : 0.01);
        if (d.empty()) return outcome(KERR_BAD_ARGUMENT, "api_export_gltf: the model holds no geometry");
        // The writer keeps the binary buffer in "<name>.bin.tmp" beside the
        // file it writes (the name without its last extension) until it is
        // done; a failed write leaves it behind.
        const std::string bufferFile = path + ".bin.tmp";
        const outcome written = write_replacing(path, [&](const std::string& tmp) {
            RWGltf_CafWriter writer(tmp.c_str(), Standard_True);
            // Millimetres, z up, into glTF's metres, y up.
            RWMesh_CoordinateSystemConverter& cs = writer.ChangeCoordinateSystemConverter();
            cs.SetInputLengthUnit(0.001);
            cs.SetInputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
            cs.SetOutputLengthUnit(1.0);
            cs.SetOutputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
            writer.SetNodeNameFormat(RWMesh_NameFormat_InstanceOrProduct);
            writer.SetMeshNameFormat(RWMesh_NameFormat_Product);
            TColStd_IndexedDataMapOfStringString info;
            return writer.Perform(d.doc(), info, Message_ProgressRange()) == Standard_True;
        });
        std::remove(bufferFile.c_str());
        return written;
    } catch (const Standard_Failure& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_gltf: ") + e.GetMessageString());
    } catch (const std::exception& e) {
        return outcome(KERR_INTERNAL, std::string("api_export_gltf: ") + e.what());
    }
}
