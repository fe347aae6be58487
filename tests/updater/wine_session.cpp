#include "wine_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "edition_config.h"
#include "package_table.h"
#include "patch_names.h"

namespace dravik::wine {

namespace fs = std::filesystem;

namespace {

const char kUninstall[] = "Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
// Keys of the CAD systems the updater looks for, cleared before each run.
const char* const kCadKeys[] = {"SOFTWARE\\Dassault Systemes", "SOFTWARE\\PTC", "SOFTWARE\\SolidWorks"};
// Menu package setups below "CADSystem", after the edition's product name.
const char* const kMenuPackages[] = {"_Menu_CATIA_32bit", "_Menu_CATIA_64bit", "_Menu_ProE_32bit",
                                     "_Menu_ProE_64bit",  "_Menu_NX",          "_Menu_SW"};

// Each wide character is truncated to one char, so names are expected to be ASCII.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// POSIX shell single quoting: each quote becomes '\'' so, for example, it's turns into 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not scanned again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string WineEnvironment(const WineSetup& setup) {
    // Wine's debug output is silenced, and empty overrides turn off mscoree and mshtml so the
    // prefix never offers to install them.
    std::string text = "WINEPREFIX=" + Quote(setup.prefix.string()) + " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='";
    if (setup.width == 64) text += " WINEARCH=win64 WINELOADER=" + Quote(setup.loader);
    return text;
}

// Runs a Windows program of the test under Wine; its standard output lines.
std::vector<std::string> RunWine(const WineSetup& setup, const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::map<std::string, std::string>& environment) {
    // Install roots and the fake log are removed from the inherited environment, so only the
    // scenario's environment map sets them. timeout stops the run after 600 s and kills it 10 s
    // later if needed.
    std::string command = "env -u Corvane_Path_TRV -u Corvane_Path_TSV -u DRAVIK_FAKE_LOG " + WineEnvironment(setup);
    for (const auto& [name, value] : environment) command += " " + name + "=" + Quote(value);
    command += " timeout -k 10 600 " + Quote(setup.loader) + " " + Quote((setup.bin / program).string());
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " 2>/dev/null";

    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string line;
    // Lines end at "\n" and every "\r" is dropped. A last line with no newline is still kept, and
    // a failed popen gives no lines.
    for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    pclose(pipe);
    return lines;
}

std::map<std::string, std::string> ReadKeyValues(const fs::path& file) {
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find('=');
        // Splits at the first "=". Lines without one are skipped, and a repeated key keeps its
        // last value.
        if (at != std::string::npos) values[line.substr(0, at)] = line.substr(at + 1);
    }
    return values;
}

// Every uninstall entry the tests may write, of both editions.
std::vector<std::wstring> AllKeyNames() {
    // Both editions are listed so that any scenario clears entries an earlier one may have left,
    // whatever its edition. The menu key lists are added without the InstallShield-prefixed forms.
    std::vector<std::wstring> keys;
    for (Edition edition : {Edition::Mold, Edition::Press}) {
        for (const PackageRow& row : MakePackageTable(edition)) {
            keys.push_back(row.keyName);
            keys.push_back(kInstallShieldPrefix + row.keyName);
        }
        const std::wstring alt = MakeEditionProfile(edition).altKey;
        if (!alt.empty()) {
            keys.push_back(alt);
            keys.push_back(kInstallShieldPrefix + alt);
        }
        const MenuKeyLists lists = MakeMenuKeyLists(edition);
        for (const auto* list : {&lists.catia, &lists.nx, &lists.solidWorks, &lists.proE})
            keys.insert(keys.end(), list->begin(), list->end());
    }
    return keys;
}

// Every patch program an edition's updater may start.
std::vector<std::string> PatchPrograms(Edition edition) {
    // The recovery program, then, for each package row, its patch name under each of the four
    // stems given to LaterPatchName.
    std::vector<std::string> names{Narrow(MakeEditionProfile(edition).recoveryProgram)};
    for (const PackageRow& row : MakePackageTable(edition)) {
        for (const wchar_t* stem : {L"V350", L"V350_301", L"V360", L"V370"}) {
            names.push_back(Narrow(LaterPatchName(row.patchName, stem)));
        }
    }
    return names;
}

// "Z:\..." for a Unix path: Wine's drive for the whole file system.
std::string UnixToWindows(const fs::path& path) { return "Z:" + ReplaceEvery(fs::absolute(path).string(), "/", "\\"); }

// Reads what follows "CONTROL <id>": a visible/hidden word, an enabled/disabled word, an optional
// check state, then the text. For example "visible enabled checked NX" gives check "checked" and
// text "NX". A text that is exactly "checked" is also taken as the check state.
Control ParseControl(std::istringstream& in) {
    Control control;
    std::string word;
    in >> word;
    control.visible = word == "visible";
    in >> word;
    control.enabled = word == "enabled";
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    for (const char* check : {"checked", "unchecked"}) {
        const std::string prefix = std::string(check) + " ";
        if (StartsWith(rest, prefix) || rest == check) {
            control.check = check;
            rest.erase(0, std::min(rest.size(), prefix.size()));
        }
    }
    control.text = rest;
    return control;
}

}  // namespace

std::optional<WineSetup> LoadWineSetup() {
    const char* run = std::getenv("DRAVIK_WINE_RUN");
    if (run == nullptr || !fs::exists(fs::path(run) / "wine.env")) return std::nullopt;
    const auto values = ReadKeyValues(fs::path(run) / "wine.env");
    WineSetup setup;
    // at() throws when wine.env lacks one of these keys.
    setup.width = std::stoi(values.at("width"));
    setup.loader = values.at("loader");
    setup.server = values.at("server");
    setup.prefix = values.at("prefix");
    setup.bin = values.at("bin");
    const char* shots = std::getenv("DRAVIK_SCREENSHOTS");
    setup.screenshots = shots ? fs::path(shots) : fs::path(run) / "screenshots";
    fs::create_directories(setup.screenshots);
    // One Wine server for all the runs of the test, ending 30 s after the last.
    const std::string server = "WINEPREFIX=" + Quote(setup.prefix.string()) + " " + Quote(setup.server) + " -p30";
    if (std::system(server.c_str()) != 0) return std::nullopt;
    // The driver's "info" lines tell whether the prefix reports wow64 and name its temp folder,
    // which Runs replaces with "<tmp>\".
    for (const std::string& line : RunWine(setup, "dravik_drive.exe", {"info"}, {})) {
        if (StartsWith(line, "wow64=")) setup.wow64 = line == "wow64=1";
        if (StartsWith(line, "temp=")) setup.tempFolder = line.substr(5);
    }
    if (setup.tempFolder.empty()) return std::nullopt;
    return setup;
}

void StopWine(const WineSetup& setup) {
    const std::string prefix = "WINEPREFIX=" + Quote(setup.prefix.string()) + " " + Quote(setup.server);
    // -k kills the server and -w waits until it has ended.
    std::system((prefix + " -k 2>/dev/null; " + prefix + " -w 2>/dev/null").c_str());
}

Scenario::Scenario(const WineSetup& setup, const std::string& name, Edition edition, const std::string& program)
    : setup_(setup), name_(name), edition_(edition) {
    root_ = setup.prefix / "drive_c" / "dravik" / name;
    windowsRoot_ = "C:\\dravik\\" + name + "\\";
    // Any folder left by an earlier run of the same scenario is deleted first.
    fs::remove_all(root_);
    const EditionProfile profile = MakeEditionProfile(edition);
    const fs::path updates = root_ / Narrow(profile.updateFolder);
    const fs::path utility = root_ / "Update_Utility";
    fs::create_directories(updates);
    fs::create_directories(utility);
    // The updater is copied in under the edition's window title.
    fs::copy_file(setup.bin / (program + ".exe"), root_ / (Narrow(profile.windowTitle) + ".exe"));

    const fs::path fake = setup.bin / "fake_patch.exe";
    for (const std::string& patch : PatchPrograms(edition)) fs::create_hard_link(fake, updates / (patch + ".exe"));
    fs::create_hard_link(setup.bin / "Pelmet.exe", utility / "Pelmet.exe");
    fs::create_hard_link(fake, utility / "AccessDatabaseEngine_2007.exe");
    for (const char* package : kMenuPackages) {
        const fs::path folder = root_ / "CADSystem" / (Narrow(profile.productName) + package);
        fs::create_directories(folder);
        fs::create_hard_link(fake, folder / "setup.exe");
    }
    if (edition == Edition::Press) {
        fs::create_directories(root_ / "install");
        fs::create_hard_link(fake, root_ / "install" / "Wistan_V370.exe");
        // The batch file only appends its line to the file named by DRAVIK_FAKE_LOG.
        std::ofstream(root_ / "install" / "V3.7.0_UAC_TSV.bat")
            << "@echo BATCH V3.7.0_UAC_TSV.bat>>\"%DRAVIK_FAKE_LOG%\"\r\n";
    }
}

void Scenario::Behave(const std::string& relativeProgram, const std::string& behaviour) {
    // fake_patch trims the trailing newline before matching the behaviour.
    std::ofstream(root_ / (relativeProgram + ".exe.behave")) << behaviour << "\n";
}

void Scenario::Remove(const std::string& relativeProgram) { fs::remove(root_ / (relativeProgram + ".exe")); }

void Scenario::AddFile(const std::string& relativePath) {
    const fs::path file = root_ / relativePath;
    fs::create_directories(file.parent_path());
    // One zero byte is enough for the file to exist; parent folders are created first.
    std::ofstream(file).put('\0');
}

void Scenario::Spawn(const std::string& relativeProgram) {
    const fs::path file = root_ / relativeProgram;
    fs::create_directories(file.parent_path());
    fs::create_hard_link(setup_.bin / "fake_patch.exe", file);
    // "hang" keeps the spawned program running. Run starts it before the updater, and Runs leaves
    // its log line out.
    std::ofstream(file.string() + ".behave") << "hang\n";
    spawns_.push_back(relativeProgram);
}

std::string Scenario::Windows(const std::string& relativePath) const {
    return windowsRoot_ + ReplaceEvery(relativePath, "/", "\\");
}

std::string Scenario::NodePath(const std::wstring& keyName, bool seenNode) const {
    // seenNode true gives Wow6432Node when the prefix reports wow64 and plain SOFTWARE otherwise;
    // false gives the other node. For example, with wow64 and seenNode false the path is
    // "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\<key>".
    const bool wow6432 = seenNode == setup_.wow64;
    return std::string(wow6432 ? "SOFTWARE\\Wow6432Node\\" : "SOFTWARE\\") + kUninstall + Narrow(keyName);
}

void Scenario::SetVersion(const std::wstring& keyName, const std::string& version, bool seenNode) {
    // Fixture lines are tab-separated: key path, value name, type, data. They are written after
    // Run's deletions, so they survive them.
    fixture_.push_back(NodePath(keyName, seenNode) + "\tDisplayVersion\tsz\t" + version);
}

void Scenario::SetDwordVersion(const std::wstring& keyName, unsigned value) {
    fixture_.push_back(NodePath(keyName, true) + "\tDisplayVersion\tdword\t" + std::to_string(value));
}

void Scenario::SetRegistryString(const std::string& keyPath, const std::string& valueName, const std::string& value) {
    fixture_.push_back(keyPath + "\t" + valueName + "\tsz\t" + value);
}

// The fixture first deletes every key in both nodes and both views of the CAD keys, then adds this
// scenario's lines. Each run therefore sees only what the scenario set. substr(9) drops
// "SOFTWARE\".
Outcome Scenario::Run(const std::vector<std::string>& steps, int seconds) {
    const std::vector<std::wstring> keys = AllKeyNames();
    {
        std::ofstream fixture(root_ / "fixture.txt");
        for (const std::wstring& key : keys) fixture << "-" << NodePath(key, true) << "\n-" << NodePath(key, false) << "\n";
        for (const char* key : kCadKeys) {
            const std::string path(key);
            fixture << "-" << path << "\n-SOFTWARE\\Wow6432Node\\" << path.substr(9) << "\n";
        }
        for (const std::string& line : fixture_) fixture << line << "\n";
        std::ofstream query(root_ / "query.txt");
        for (const std::wstring& key : keys) query << NodePath(key, true) << "\n" << NodePath(key, false) << "\n";
    }
    // The log is removed so Runs reports only this run's programs.
    fs::remove(root_ / "runs.log");

    const std::string program = windowsRoot_ + Narrow(MakeEditionProfile(edition_).windowTitle) + ".exe";
    {
        // The driver loads the registry and cleans the temp folder. It then prepares stale files,
        // spawns and answers before starting the updater, runs the steps, finishes and dumps the
        // queried keys.
        std::ofstream script(root_ / "script.txt");
        script << "regload " << windowsRoot_ << "fixture.txt\ncleantemp\n";
        for (const std::string& file : staleResults_) script << "stale " << file << "\n";
        for (const std::string& spawn : spawns_) script << "spawn " << Windows(spawn) << "\n";
        for (const std::string& answer : answers_) script << "answer " << answer << "\n";
        script << "start " << program << " " << seconds << "\n";
        for (const std::string& step : steps) {
            if (StartsWith(step, "shot ")) {
                // Screenshot names become Windows paths on Wine's Z: drive, under the screenshots
                // folder.
                script << "shot " << UnixToWindows(setup_.screenshots / (step.substr(5) + ".png")) << "\n";
            } else {
                script << step << "\n";
            }
        }
        script << "finish\nregget " << windowsRoot_ << "query.txt\n";
    }

    std::map<std::string, std::string> environment = environment_;
    environment["DRAVIK_FAKE_LOG"] = windowsRoot_ + "runs.log";
    Outcome outcome;
    // Cleared so VersionsAfter never returns values from an earlier run.
    versionsAfter_.clear();
    outcome.transcript = RunWine(setup_, "dravik_drive.exe", {"script", windowsRoot_ + "script.txt"}, environment);
    bool inScreen = false;
    for (const std::string& line : outcome.transcript) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        // rest is the line after its first word and one space, or empty when the line is that word
        // alone.
        const std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
        if (word == "SCREEN") {
            outcome.screens.emplace_back();
            inScreen = true;
            continue;
        }
        // Known words fill the current screen. The first other word ends the screen and is then
        // handled as an ordinary line.
        if (inScreen) {
            Screen& screen = outcome.screens.back();
            if (word == "SHOWN") {
                screen.shown = rest == "yes";
                continue;
            }
            if (word == "TITLE") {
                screen.title = rest;
                continue;
            }
            if (word == "STATUS") {
                screen.status = rest;
                continue;
            }
            if (word == "CONTROL") {
                int id = 0;
                in >> id;
                screen.controls[id] = ParseControl(in);
                continue;
            }
            if (word == "ROW") {
                screen.rows.push_back(rest);
                continue;
            }
            if (word == "PROGRESS") {
                screen.progress = std::stoi(rest);
                continue;
            }
            inScreen = false;
        }
        if (word == "EXIT" || word == "TIMEOUT" || word == "NODIALOG") {
            outcome.end = line;
        } else if (word == "STOPPER") {
            // Parses "started=N running=M" into the stopper counts.
            std::sscanf(rest.c_str(), "started=%d running=%d", &outcome.stoppersStarted, &outcome.stoppersRunning);
        } else if (word == "SPAWNED") {
            const auto space = rest.rfind(' ');
            // The name is everything up to the last space, so "SPAWNED Kelvara(Mold).exe running"
            // keeps the whole file name.
            outcome.spawned[rest.substr(0, space)] = rest.substr(space + 1);
        } else if (word == "REG") {
            const auto tab = rest.find('\t');
            if (tab != std::string::npos) versionsAfter_[rest.substr(0, tab)] = rest.substr(tab + 1);
        } else {
            if (word == "MESSAGE") outcome.messages.push_back(rest);
            outcome.events.push_back(line);
        }
    }
    // Output with no end line counts as if no dialog had appeared.
    if (outcome.end.empty()) outcome.end = "NODIALOG";
    return outcome;
}

std::vector<std::string> Scenario::Runs() const {
    std::vector<std::string> runs;
    std::ifstream log(root_ / "runs.log");
    for (std::string line; std::getline(log, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Spawned stand-ins are not started by the updater.
        bool spawned = false;
        for (const std::string& spawn : spawns_) spawned = spawned || StartsWith(line, Windows(spawn) + "|");
        if (spawned) continue;
        line = ReplaceEvery(line, windowsRoot_, "<dir>\\");
        // Program paths and temp paths become "<dir>\" and "<tmp>\" so expectations are the same
        // for every scenario and prefix.
        line = ReplaceEvery(line, setup_.tempFolder, "<tmp>\\");
        // The updater's folder ends in a separator and some paths add one.
        runs.push_back(ReplaceEvery(line, "<dir>\\\\", "<dir>\\"));
    }
    return runs;
}

std::vector<std::string> Scenario::VersionsAfter(const std::vector<std::wstring>& keyNames, bool seenNode) const {
    std::vector<std::string> versions;
    for (const std::wstring& key : keyNames) {
        const auto found = versionsAfter_.find(NodePath(key, seenNode));
        // "?" marks a key the driver reported no value for in the last run.
        versions.push_back(found == versionsAfter_.end() ? "?" : found->second);
    }
    return versions;
}

}  // namespace dravik::wine
