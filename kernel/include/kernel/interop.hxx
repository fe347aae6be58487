// STEP import, shaped like the translator the builders were written against:
//   SPAIDocument src(path); SPAIAcisDocument dst; SPAIOptions opts;
//   opts.Add("Flatten", true); SPAIConverter conv; conv.SetOptions(opts);
//   conv.StartLog(SPAIFile("iop_step2acis.log")); SPAIResult r = conv.Convert(src, dst);
//   conv.StopLog(); ENTITY_LIST* ents = nullptr; dst.GetEntities(ents); dst.DetachEntities();
// Parsed files are cached by path, size and modification time; every import
// hands out fresh copies, so a build never changes the cached shapes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kernel/entity.hxx"

class SPAIResult {
public:
    SPAIResult() = default;
    explicit SPAIResult(int code) : code_(code) {}
    bool IsSuccess() const { return code_ == 0; }
    bool IsFailure() const { return code_ != 0; }
    int code() const { return code_; }
    // Combines two results: the first failure is kept.
    SPAIResult& operator&=(const SPAIResult& o) {
        if (code_ == 0) code_ = o.code_;
        return *this;
    }

private:
    int code_ = 0;
};

class SPAIFile {
public:
    explicit SPAIFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class SPAIDocument {
public:
    explicit SPAIDocument(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class SPAIAcisDocument {
public:
    SPAIAcisDocument() = default;
    ~SPAIAcisDocument();
    // ents points at the document's list (owned by the document).
    SPAIResult GetEntities(ENTITY_LIST*& ents);
    // After this the entities outlive the document (they belong to the caller).
    SPAIResult DetachEntities();
    ENTITY_LIST& entities() { return ents_; }

private:
    ENTITY_LIST ents_;
    bool detached_ = false;
};

class SPAIOptions {
public:
    void Add(const std::string& name, bool value) { opts_[name] = value; }
    bool Get(const std::string& name) const {
        auto it = opts_.find(name);
        return it != opts_.end() && it->second;
    }

private:
    std::map<std::string, bool> opts_;
};

class SPAIConverter {
public:
    SPAIResult SetOptions(const SPAIOptions& o) { opts_ = o; return {}; }
    SPAIResult StartLog(const SPAIFile& f);
    SPAIResult StopLog();
    // Reads the STEP file into kernel bodies. "Flatten": assembly structure is
    // dropped, every solid comes out placed in model space. Loose wires,
    // sheets and points come out as non-solid bodies.
    SPAIResult Convert(const SPAIDocument& src, SPAIAcisDocument& dst);

private:
    SPAIOptions opts_;
    std::string log_path_;
};

// Drops every cached template (tests; a host may call it when files change
// within the same second).
void api_clear_import_cache();
