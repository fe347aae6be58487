// Starting the CAD menu package setups that ship in "CADSystem" beside the
// updater, with the CAD system's folder passed as the CAD_DIR property.
#pragma once

#include <string>

#include "cad_detect.h"
#include "cad_services.h"
#include "system_services.h"
#include "updater_setup.h"

namespace dravik {

// A folder that would end the quoted property early is refused.
bool IsAcceptableCadFolder(const std::wstring& folder);

// The setup's parameter text passing CAD_DIR, quoted, through to the
// installer: /v"CAD_DIR=\"<value>\"". Backslashes at the end of the value are
// doubled so that they cannot escape the closing quote. The value must not
// contain a double quote (see IsAcceptableCadFolder).
std::wstring CadDirParameter(const std::wstring& value);

class CadMenuSetup {
public:
    CadMenuSetup(const UpdaterSetup& setup, CadDetector& detector, SystemServices& system,
                 CadServices& cad, UpdaterView& view)
        : setup_(setup), detector_(detector), system_(system), cad_(cad), view_(view) {}

    // `version` is the CATIA dialog's version number after it closed with OK.
    void InstallCatiaMenu(int version);
    // `version` is the Pro/ENGINEER dialog's version number when it closed.
    void InstallProeMenu(int version);
    void InstallNxMenu();
    void InstallSwMenu();

    // m_strExeDir + "\CADSystem\" + product name + `package` + "\setup.exe".
    std::wstring SetupProgram(const std::wstring& package) const;

private:
    // Asks for the folder until one is acceptable to `accept`, which may
    // also fill in details; empty when the user cancels.
    template <typename Accept>
    std::wstring AskUntilAccepted(std::wstring folder, const std::wstring& versionText, Accept accept);

    const UpdaterSetup& setup_;
    CadDetector& detector_;
    SystemServices& system_;
    CadServices& cad_;
    UpdaterView& view_;
};

}  // namespace dravik
