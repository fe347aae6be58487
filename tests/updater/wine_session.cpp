#include "wine_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "edition_config.h"
#include "package_table.h"
#include "patch_names.h"

namespace dravik::wine {

namespace fs = std::filesystem;

namespace {

const char kUninstall[] = "Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Runs a Windows program of the test under Wine; its standard output lines.
std::vector<std::string> RunWine(const WineSetup& setup, const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::map<std::string, std::string>& environment) {
    std::string command = "env -u Corvane_Path_TRV -u Corvane_Path_TSV -u DRAVIK_FAKE_LOG";
    command += " WINEPREFIX=" + Quote(setup.prefix.string()) + " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='";
    if (setup.width == 64) command += " WINEARCH=win64 WINELOADER=" + Quote(setup.loader);
    for (const auto& [name, value] : environment) command += " " + name + "=" + Quote(value);
    command += " timeout -k 10 600 " + Quote(setup.loader) + " " + Quote((setup.bin / program).string());
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " 2>/dev/null";

    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string line;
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
        if (at != std::string::npos) values[line.substr(0, at)] = line.substr(at + 1);
    }
    return values;
}

// Every uninstall entry the tests may write, of both editions.
std::vector<std::wstring> AllKeyNames() {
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
    }
    return keys;
}

// Every patch program an edition's updater may start.
std::vector<std::string> PatchPrograms(Edition edition) {
    std::vector<std::string> names{Narrow(MakeEditionProfile(edition).recoveryProgram)};
    for (const PackageRow& row : MakePackageTable(edition)) {
        for (const wchar_t* stem : {L"V350", L"V350_301", L"V360", L"V370"}) {
            names.push_back(Narrow(LaterPatchName(row.patchName, stem)));
        }
    }
    return names;
}

}  // namespace

std::optional<WineSetup> LoadWineSetup() {
    const char* run = std::getenv("DRAVIK_WINE_RUN");
    if (run == nullptr || !fs::exists(fs::path(run) / "wine.env")) return std::nullopt;
    const auto values = ReadKeyValues(fs::path(run) / "wine.env");
    WineSetup setup;
    setup.width = std::stoi(values.at("width"));
    setup.loader = values.at("loader");
    setup.server = values.at("server");
    setup.prefix = values.at("prefix");
    setup.bin = values.at("bin");
    // One Wine server for all the runs of the test, ending 30 s after the last.
    const std::string server = "WINEPREFIX=" + Quote(setup.prefix.string()) + " " + Quote(setup.server) + " -p30";
    if (std::system(server.c_str()) != 0) return std::nullopt;
    for (const std::string& line : RunWine(setup, "dravik_drive.exe", {"info"}, {})) {
        if (StartsWith(line, "wow64=")) setup.wow64 = line == "wow64=1";
        if (StartsWith(line, "temp=")) setup.tempFolder = line.substr(5);
    }
    if (setup.tempFolder.empty()) return std::nullopt;
    return setup;
}

Scenario::Scenario(const WineSetup& setup, const std::string& name, Edition edition, const std::string& program)
    : setup_(setup), name_(name), edition_(edition) {
    root_ = setup.prefix / "drive_c" / "dravik" / name;
    windowsRoot_ = "C:\\dravik\\" + name + "\\";
    fs::remove_all(root_);
    const EditionProfile profile = MakeEditionProfile(edition);
    const fs::path updates = root_ / Narrow(profile.updateFolder);
    const fs::path utility = root_ / "Update_Utility";
    fs::create_directories(updates);
    fs::create_directories(utility);
    fs::copy_file(setup.bin / (program + ".exe"), root_ / (Narrow(profile.windowTitle) + ".exe"));

    const fs::path fake = setup.bin / "fake_patch.exe";
    for (const std::string& patch : PatchPrograms(edition)) fs::create_hard_link(fake, updates / (patch + ".exe"));
    fs::create_hard_link(fake, utility / "Pelmet.exe");
    fs::create_hard_link(fake, utility / "AccessDatabaseEngine_2007.exe");
    if (edition == Edition::Press) {
        fs::create_directories(root_ / "install");
        fs::create_hard_link(fake, root_ / "install" / "Wistan_V370.exe");
        std::ofstream(root_ / "install" / "V3.7.0_UAC_TSV.bat")
            << "@echo BATCH V3.7.0_UAC_TSV.bat>>\"%DRAVIK_FAKE_LOG%\"\r\n";
    }
}

void Scenario::Behave(const std::string& relativeProgram, const std::string& behaviour) {
    std::ofstream(root_ / (relativeProgram + ".exe.behave")) << behaviour << "\n";
}

void Scenario::Remove(const std::string& relativeProgram) { fs::remove(root_ / (relativeProgram + ".exe")); }

std::string Scenario::NodePath(const std::wstring& keyName, bool seenNode) const {
    const bool wow6432 = seenNode == setup_.wow64;
    return std::string(wow6432 ? "SOFTWARE\\Wow6432Node\\" : "SOFTWARE\\") + kUninstall + Narrow(keyName);
}

void Scenario::SetVersion(const std::wstring& keyName, const std::string& version, bool seenNode) {
    fixture_.push_back(NodePath(keyName, seenNode) + "\tDisplayVersion\tsz\t" + version);
}

void Scenario::SetDwordVersion(const std::wstring& keyName, unsigned value) {
    fixture_.push_back(NodePath(keyName, true) + "\tDisplayVersion\tdword\t" + std::to_string(value));
}

std::vector<std::string> Scenario::Drive(const std::vector<std::string>& arguments, bool withScenarioEnvironment) const {
    std::map<std::string, std::string> environment;
    if (withScenarioEnvironment) {
        environment = environment_;
        environment["DRAVIK_FAKE_LOG"] = windowsRoot_ + "runs.log";
    }
    return RunWine(setup_, "dravik_drive.exe", arguments, environment);
}

Outcome Scenario::Run(bool pressUpdate, int seconds) {
    {
        std::ofstream fixture(root_ / "fixture.txt");
        for (const std::wstring& key : AllKeyNames()) {
            fixture << "-" << NodePath(key, true) << "\n-" << NodePath(key, false) << "\n";
        }
        for (const std::string& line : fixture_) fixture << line << "\n";
    }
    Drive({"regload", windowsRoot_ + "fixture.txt"});
    Drive({"cleantemp"});
    for (const std::string& file : staleResults_) Drive({"stale", file});

    const std::string program = windowsRoot_ + Narrow(MakeEditionProfile(edition_).windowTitle) + ".exe";
    Outcome outcome;
    for (const std::string& line :
         Drive({"run", program, std::to_string(seconds), pressUpdate ? "click" : "look"}, true)) {
        if (StartsWith(line, "TITLE ")) outcome.title = line.substr(6);
        else if (StartsWith(line, "STATUS ")) outcome.status = line.substr(7);
        else if (StartsWith(line, "UPDATE ")) outcome.update = line.substr(7);
        else if (StartsWith(line, "ROW ")) outcome.rows.push_back(line.substr(4));
        else if (StartsWith(line, "MESSAGE ")) outcome.messages.push_back(line.substr(8));
        else outcome.end = line;
    }
    return outcome;
}

std::vector<std::string> Scenario::Runs() const {
    std::vector<std::string> runs;
    std::ifstream log(root_ / "runs.log");
    for (std::string line; std::getline(log, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        line = ReplaceEvery(line, windowsRoot_, "<dir>\\");
        line = ReplaceEvery(line, setup_.tempFolder, "<tmp>\\");
        runs.push_back(ReplaceEvery(line, "\\\\", "\\"));
    }
    return runs;
}

std::vector<std::string> Scenario::VersionsAfter(const std::vector<std::wstring>& keyNames, bool seenNode) const {
    std::vector<std::string> paths;
    {
        std::ofstream query(root_ / "query.txt");
        for (const std::wstring& key : keyNames) {
            paths.push_back(NodePath(key, seenNode));
            query << paths.back() << "\n";
        }
    }
    std::map<std::string, std::string> found;
    for (const std::string& line : Drive({"regget", windowsRoot_ + "query.txt"})) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) found[line.substr(0, tab)] = line.substr(tab + 1);
    }
    std::vector<std::string> versions;
    for (const std::string& path : paths) versions.push_back(found.count(path) ? found[path] : "?");
    return versions;
}

}  // namespace dravik::wine
