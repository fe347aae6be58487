// The viewer page: one HTML file holding a part as binary glTF, the scripts
// that draw it and the build report, so any browser shows it from disk,
// offline and without a server.
#pragma once

#include <string>
#include <vector>

// The page of glb (the bytes of a binary glTF file). title, the report's texts
// and the notes are shown as text. reportJson is the build report (ReportJson)
// or empty when there is none. The embedded data cannot end its script element.
std::string ViewerPage(const std::string& glb, const std::string& title,
                       const std::string& reportJson, const std::vector<std::string>& notes);

// Writes the page to path, replacing it whole. False with the reason.
bool WriteViewerPage(const std::string& page, const std::string& path, std::string& why);

// Reads a binary glTF file whole. False with the reason when it cannot be read
// or is not binary glTF.
bool ReadGlb(const std::string& path, std::string& bytes, std::string& why);
