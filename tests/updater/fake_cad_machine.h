// A Windows machine in memory for CAD detection and the menu setups: two
// registry views, a case-insensitive file tree with links, a folder browser
// that gives scripted answers, and a record of started programs and messages.
#pragma once

#include "cad_services.h"
#include "system_services.h"

#include <cwctype>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dravik::testing {

// Registry, file tree and dialog state all sit in the private maps. Every lookup goes through
// Normal, so paths that differ only in case or in doubled and trailing separators reach the same
// key, file or folder.
class FakeCadMachine : public SystemServices, public CadServices, public UpdaterView {
public:
    struct Run {
        std::wstring program;
        std::wstring parameters;
    };

    // With the default No, a read in either view goes to the program's own tree. Keys placed in
    // the 64-bit view are found only when this is Yes.
    Wow64Answer wow64 = Wow64Answer::No;
    std::deque<std::wstring> browseAnswers;  // then the user cancels
    std::vector<std::wstring> browseTitles;
    std::vector<Run> runs;
    std::vector<std::wstring> messages;

    // Registry. `view64` places the key in the 64-bit view of a 64-bit
    // machine; the program's own view otherwise.
    void AddKey(bool view64, const std::wstring& path) { KeyAt(view64, path); }
    // Creates the key and any missing parent keys. The value name is lower-cased so later reads
    // match it in any case.
    void SetValue(bool view64, const std::wstring& path, const std::wstring& name,
                  const std::wstring& value) {
        KeyAt(view64, path).values[Lower(name)] = value;
    }

    // Files. Adding a file adds its folders.
    void AddFile(const std::wstring& path, const std::string& content = "MZ") {
        // Registers the file in its parent folder listings before storing the content. "MZ" is the
        // default content.
        AddEntry(path, false, false);
        files_[Normal(path)] = content;
    }
    void AddFolder(const std::wstring& path, bool isLink = false) { AddEntry(path, true, isLink); }

    // SystemServices
    Wow64Answer QueryWow64() override { return wow64; }
    // Unlike FakeServices, this fake keeps no value types: any stored value reads back as a
    // string.
    std::optional<std::wstring> ReadRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                                   bool view64) override {
        const Key* key = FindKey(keyPath, view64);
        if (!key) return std::nullopt;
        const auto it = key->values.find(Lower(valueName));
        if (it == key->values.end()) return std::nullopt;
        return it->second;
    }
    // Always looks in the program's own view.
    bool RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) override {
        return ReadRegistryString(keyPath, valueName, false).has_value();
    }
    // Writes always fail and store nothing.
    bool WriteRegistryString(const std::wstring&, const std::wstring&, const std::wstring&) override {
        return false;
    }
    // RunAndWait and Start both record the program and its parameters the same way and both report
    // success.
    bool RunAndWait(const std::wstring& program, const std::wstring& parameters, ShowWindowAs) override {
        runs.push_back({program, parameters});
        return true;
    }
    bool Start(const std::wstring& program, const std::wstring& parameters) override {
        runs.push_back({program, parameters});
        return true;
    }
    bool RemoveFile(const std::wstring&) override { return true; }
    std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) override {
        return ReadFileAt(path, 0, maxBytes);
    }
    std::wstring TempFolder() override { return L"C:\\Temp\\"; }
    std::optional<std::vector<std::wstring>> RunningProgramNames() override { return std::vector<std::wstring>(); }
    std::optional<std::wstring> Environment(const std::wstring&) override { return std::nullopt; }
    void PumpMessagesFor(unsigned) override {}

    // CadServices
    bool RegistryKeyOpens(const std::wstring& keyPath, bool view64) override {
        return FindKey(keyPath, view64) != nullptr;
    }
    bool RegistryHasValue(const std::wstring& keyPath, const std::wstring& valueName, bool view64) override {
        return ReadRegistryString(keyPath, valueName, view64).has_value();
    }
    std::optional<std::vector<std::wstring>> RegistrySubkeys(const std::wstring& keyPath, bool view64) override {
        const Key* key = FindKey(keyPath, view64);
        if (!key) return std::nullopt;
        return key->subkeys;
    }
    bool FileExists(const std::wstring& path) override { return files_.count(Normal(path)) > 0; }
    std::vector<FolderEntry> ListFolder(const std::wstring& folder) override {
        const auto it = folders_.find(Normal(folder));
        return it == folders_.end() ? std::vector<FolderEntry>() : it->second;
    }
    // An offset at or past the end gives an empty string rather than nullopt, and substr clips the
    // size. For example, content "MZ" with offset 1 and size 10 gives "Z".
    std::optional<std::string> ReadFileAt(const std::wstring& path, std::uint64_t offset, std::size_t size) override {
        const auto it = files_.find(Normal(path));
        if (it == files_.end()) return std::nullopt;
        if (offset >= it->second.size()) return std::string();
        return it->second.substr(static_cast<std::size_t>(offset), size);
    }
    // The title is recorded even when the queue is empty and the empty string stands for a cancel.
    std::wstring BrowseForFolder(const std::wstring& title) override {
        browseTitles.push_back(title);
        if (browseAnswers.empty()) return std::wstring();
        std::wstring answer = browseAnswers.front();
        browseAnswers.pop_front();
        return answer;
    }

    // UpdaterView
    void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
    void SetProgress(int) override {}
    void HideUpdateButtons() override {}

private:
    // A key keeps its values by lower-case name. Subkey names keep the case they had when first
    // added.
    struct Key {
        std::map<std::wstring, std::wstring> values;  // by lower-case name
        std::vector<std::wstring> subkeys;            // in the order they were added
    };

    static std::wstring Lower(std::wstring text) {
        for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
        return text;
    }
    // Lower case, one separator between names, none at the end: the forms
    // Windows treats as the same path.
    static std::wstring Normal(const std::wstring& path) {
        std::wstring out;
        // Example: "C:\Cad\\Bin\" becomes "c:\cad\bin". A separator is kept only when the output
        // does not already end in one.
        for (wchar_t c : Lower(path))
            if (c != L'\\' || out.empty() || out.back() != L'\\') out += c;
        while (!out.empty() && out.back() == L'\\') out.pop_back();
        return out;
    }
    // Tree 1 is used only for a 64-bit-view read on 64-bit Windows; every other read goes to tree
    // 0.
    int Tree(bool view64) const { return view64 && wow64 == Wow64Answer::Yes ? 1 : 0; }

    const Key* FindKey(const std::wstring& path, bool view64) const {
        const auto& tree = registry_[Tree(view64)];
        const auto it = tree.find(Normal(path));
        return it == tree.end() ? nullptr : &it->second;
    }
    // Unlike FindKey, KeyAt picks the tree from view64 alone, whatever wow64 says. On first
    // creation it creates the parent and appends the last name to the parent's subkeys. For
    // example, "A\B\C" makes "a", "a\b" and "a\b\c", with subkeys B and C. An existing key is
    // never appended again.
    Key& KeyAt(bool view64, const std::wstring& path) {
        auto& tree = registry_[view64 ? 1 : 0];
        const std::wstring normal = Normal(path);
        if (!tree.count(normal)) {
            const auto cut = path.find_last_of(L'\\');
            if (cut != std::wstring::npos) KeyAt(view64, path.substr(0, cut)).subkeys.push_back(path.substr(cut + 1));
        }
        return tree[normal];
    }
    // A folder gets an empty listing even when it has no children.
    void AddEntry(const std::wstring& path, bool isFolder, bool isLink) {
        const std::wstring normal = Normal(path);
        if (isFolder) folders_[normal];
        const auto cut = path.find_last_of(L'\\');
        if (cut == std::wstring::npos) return;
        const std::wstring parent = path.substr(0, cut);
        auto& siblings = folders_[Normal(parent)];
        const std::wstring name = path.substr(cut + 1);
        // A same-named entry, compared case-insensitively, means this path and its ancestors are
        // already listed, so recursion stops here and the existing entry's flags stay unchanged.
        for (const FolderEntry& e : siblings)
            if (Lower(e.name) == Lower(name)) return;
        siblings.push_back({name, isFolder, isLink});
        // Recursion stops at a parent without a separator, such as "C:". That parent gets a
        // listing but is itself listed nowhere. For example, "C:\A\b.exe" lists b.exe under "c:\a"
        // and folder A under "c:".
        if (parent.find(L'\\') != std::wstring::npos) AddEntry(parent, true, false);
    }

    // Index 0 is the program's own view and index 1 the 64-bit view. Keys are stored by their
    // Normal form.
    std::map<std::wstring, Key> registry_[2];
    std::map<std::wstring, std::string> files_;
    std::map<std::wstring, std::vector<FolderEntry>> folders_;
};

}  // namespace dravik::testing
