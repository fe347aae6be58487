// Finding CAD installations: SolidWorks and CATIA from their registry keys,
// Pro/ENGINEER and Creo from the PTC registry tree and their program files.
#pragma once

#include <string>
#include <vector>

#include "cad_services.h"
#include "install_registry.h"
#include "pe_machine.h"
#include "system_services.h"

namespace dravik {

// PTC installations found in the registry, discarded after use. The same
// installation may be listed more than once (both registry views).
struct PtcInstalls {
    std::vector<std::wstring> paths;         // relative to a PTC root, each ending in "\"
    std::vector<std::wstring> versionNames;  // parallel to installDirs
    std::vector<std::wstring> installDirs;
};

// The PTC root a recorded relative path is read from, told by the version in
// the path.
std::wstring PtcRootFor(const std::wstring& relativePath);
// "Wildfire 2.0" to "Wildfire 5.0", "Creo 1.0" to "Creo 3.0"; empty when the
// path names none of them.
std::wstring PtcVersionNameFor(const std::wstring& relativePath);

// The install folder of the first listed version whose name contains the
// search name of `versionNumber`; empty when none does.
std::wstring FindPtcInstallDir(const PtcInstalls& installs, int versionNumber);

// The folder the Creo "Common Files" tree is looked for in: the install
// folder without its last 10 characters (the "Parametric" folder) plus
// "Common Files". Empty when the folder is shorter than the part it cuts.
std::wstring CreoCommonFilesFolder(const std::wstring& installDir);

class CadDetector {
public:
    CadDetector(InstallRegistry& registry, SystemServices& system, CadServices& cad)
        : registry_(registry), system_(system), cad_(cad) {}

    bool IsSolidWorksInstalled();

    // Trimmed "DEST_FOLDER" of a CATIA release key below
    // "SOFTWARE\Dassault Systemes\"; empty when missing.
    std::wstring CatiaFolderFromRegistry(const std::wstring& releaseKey);

    PtcInstalls CollectPtcInstalls();

    // Depth-first search below `folder` for a file named exactly "xtop.exe";
    // its path, or empty. Junctions and symbolic links are not followed.
    std::wstring FindXtop(const std::wstring& folder);

    PeMachine PeMachineKind(const std::wstring& program);

private:
    void WalkPtcKey(const std::wstring& root, const std::wstring& relativePath, bool view64,
                    int depth, std::vector<std::wstring>& found);
    void ResolvePtcPaths(PtcInstalls& installs, bool view64);

    InstallRegistry& registry_;
    SystemServices& system_;
    CadServices& cad_;
};

}  // namespace dravik
