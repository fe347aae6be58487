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
    std::filesystem::path screenshots;  // where pictures of the dialog are kept
    bool wow64 = false;      // whether the updater sees 64-bit Windows
    std::string tempFolder;  // the prefix's temporary folder, Windows form
};

// Reads the set-up written by the preparation step; nothing when the test
// runs without it.
std::optional<WineSetup> LoadWineSetup();
// Ends every Wine process of the prefix.
void StopWine(const WineSetup& setup);

// One control of the dialog as the driver saw it.
struct Control {
    bool visible = false, enabled = false;
    std::string check;  // "checked", "unchecked", or empty for other controls
    std::string text;
};

// The dialog at one "show" step.
struct Screen {
    bool shown = false;  // the dialog window is visible
    std::string title, status;
    std::map<int, Control> controls;
    std::vector<std::string> rows;  // "<display name>\t<label>"
    int progress = -1;
};

// What the driver saw of one run of the updater.
struct Outcome {
    std::vector<Screen> screens;
    // Everything else the driver reported, in order: TICK, PRESS, INK, SHOT,
    // MESSAGE, VERSION, BROWSE, SELECTED, RESPONSIVE ... lines.
    std::vector<std::string> events;
    std::vector<std::string> messages;  // message box texts, in order
    std::string end;                    // "EXIT 0", "TIMEOUT" or "NODIALOG"
    int stoppersStarted = 0, stoppersRunning = 0;
    std::map<std::string, std::string> spawned;  // program name: "running" or "ended"
    std::vector<std::string> transcript;         // every line, for failure messages
};

class Scenario {
public:
    // A folder C:\dravik\<name> holding the updater of `edition` (from the
    // build `program`), every patch program the edition can ask for, the
    // process stopper and the database engine setup in "Update_Utility", the
    // CAD menu package setups in "CADSystem" and, for the press edition, the
    // installation's two closing programs under "install". The patch and
    // setup programs are stand-ins that write down how they were started.
    Scenario(const WineSetup& setup, const std::string& name, Edition edition, const std::string& program);

    // Folder of the scenario, Windows form, ending in a backslash.
    std::string Dir() const { return windowsRoot_; }

    // How a program below the folder (relative path with "/") behaves ("result N", "half N",
    // "noresult", "hang"); or removes it.
    void Behave(const std::string& relativeProgram, const std::string& behaviour);
    void Remove(const std::string& relativeProgram);
    // An empty file below the folder (relative path with "/").
    void AddFile(const std::string& relativePath);
    // A stand-in program below the folder that runs until it is ended,
    // started before the updater.
    void Spawn(const std::string& relativeProgram);

    // Uninstall entries, written before the run. The seen node is where this
    // updater reads; the other node must not matter.
    void SetVersion(const std::wstring& keyName, const std::string& version, bool seenNode = true);
    void SetDwordVersion(const std::wstring& keyName, unsigned value);
    // Any string value below HKEY_LOCAL_MACHINE in the view the updater reads.
    void SetRegistryString(const std::string& keyPath, const std::string& valueName, const std::string& value);
    void SetEnvironment(const std::string& name, const std::string& value) { environment_[name] = value; }
    void LeaveStaleResult(const std::string& fileName) { staleResults_.push_back(fileName); }
    // How to answer the next message box or dialog the updater shows (see the driver).
    void Answer(const std::string& answer) { answers_.push_back(answer); }

    // Starts the updater, runs the driver's steps on its dialog ("shot <name>"
    // keeps a picture named <name>.png with the screenshots), then waits for
    // the updater to end, answering what it asks.
    Outcome Run(const std::vector<std::string>& steps, int seconds = 120);

    // Programs started, in order, as "<program>|<arguments>" with the
    // scenario folder written "<dir>\" and the temporary folder "<tmp>\".
    std::vector<std::string> Runs() const;
    // DisplayVersion of each entry after the last run, in the seen node or
    // the other one; "-" when missing.
    std::vector<std::string> VersionsAfter(const std::vector<std::wstring>& keyNames, bool seenNode = true) const;

private:
    std::string NodePath(const std::wstring& keyName, bool seenNode) const;
    std::string Windows(const std::string& relativePath) const;

    const WineSetup& setup_;
    std::string name_;
    Edition edition_;
    std::filesystem::path root_;
    std::string windowsRoot_;
    std::vector<std::string> fixture_;
    std::map<std::string, std::string> environment_;
    std::vector<std::string> staleResults_;
    std::vector<std::string> spawns_;
    std::vector<std::string> answers_;
    std::map<std::string, std::string> versionsAfter_;
};

}  // namespace dravik::wine
