// Access to the Wine prefix that the end-to-end test's set-up prepared, and
// one scenario's folder, registry fixture and run of the updater in it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edition.h"

namespace dravik::wine {

struct WineSetup {
    int width = 0;
    std::string loader, server;
    std::filesystem::path prefix, bin;
    bool wow64 = false;      // whether the updater sees 64-bit Windows
    std::string tempFolder;  // the prefix's temporary folder, Windows form
};

// Reads the set-up written by the preparation step; nothing when the test
// runs without it.
std::optional<WineSetup> LoadWineSetup();

// What the driver saw of one run of the updater.
struct Outcome {
    std::string title, status, update;
    std::vector<std::string> rows;      // "<display name>\t<label>"
    std::vector<std::string> messages;  // message boxes, in order
    std::string end;                    // "EXIT 0" or "TIMEOUT"
};

class Scenario {
public:
    // A folder C:\dravik\<name> holding the updater of `edition` (from the
    // build `program`), every patch program the edition can ask for, the
    // utility programs and, for the press edition, the installation's two
    // closing programs under "install".
    Scenario(const WineSetup& setup, const std::string& name, Edition edition, const std::string& program);

    // Folder of the scenario, Windows form, ending in a backslash.
    std::string Dir() const { return windowsRoot_; }

    // How a program below the folder (relative path with "/") behaves ("result N", "half N",
    // "noresult", "hang"); or removes it.
    void Behave(const std::string& relativeProgram, const std::string& behaviour);
    void Remove(const std::string& relativeProgram);

    // Uninstall entries, written before the run. The seen node is where this
    // updater reads; the other node must not matter.
    void SetVersion(const std::wstring& keyName, const std::string& version, bool seenNode = true);
    void SetDwordVersion(const std::wstring& keyName, unsigned value);
    void SetEnvironment(const std::string& name, const std::string& value) { environment_[name] = value; }
    void LeaveStaleResult(const std::string& fileName) { staleResults_.push_back(fileName); }

    // Runs the updater and presses Update (or only looks and closes it).
    Outcome Run(bool pressUpdate, int seconds = 120);

    // Programs started, in order, as "<program>|<arguments>" with the
    // scenario folder written "<dir>\" and the temporary folder "<tmp>\".
    std::vector<std::string> Runs() const;
    // DisplayVersion of each entry after the run, in the seen node or the
    // other one; "-" when missing.
    std::vector<std::string> VersionsAfter(const std::vector<std::wstring>& keyNames, bool seenNode = true) const;

private:
    std::string NodePath(const std::wstring& keyName, bool seenNode) const;
    std::vector<std::string> Drive(const std::vector<std::string>& arguments, bool withScenarioEnvironment = false) const;

    const WineSetup& setup_;
    std::string name_;
    Edition edition_;
    std::filesystem::path root_;
    std::string windowsRoot_;
    std::vector<std::string> fixture_;
    std::map<std::string, std::string> environment_;
    std::vector<std::string> staleResults_;
};

}  // namespace dravik::wine
