// Inside the STEP import: a parsed file (a template) and its cache.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "kernel/entity.hxx"

// Result codes of the import (0 is success).
enum import_result_code : int {
    IMPORT_OK = 0,
    IMPORT_FILE_MISSING = 1,     // no such regular file
    IMPORT_READ_FAILED = 2,      // not a readable STEP file
    IMPORT_TRANSFER_FAILED = 3,  // read, but no geometry could be made
    IMPORT_INTERNAL = 4,         // the reader failed unexpectedly
    IMPORT_LOG_FAILED = 5,       // the log file could not be opened
};

// One piece of a file, placed in model space: a solid, or the non-solid rest
// (sheets, wires, points) of one leaf of the file's assembly tree.
struct template_body {
    TopoDS_Shape shape;
    int root = 0;  // which top-level entry of the file it came from
    bool has_colour = false;
    rgb_color colour;
    std::vector<std::pair<TopoDS_Face, rgb_color>> face_colours;
};

struct template_data {
    std::vector<template_body> bodies;  // in file order
};

// Parses a STEP file. Never throws.
int read_step_template(const std::string& path, template_data& out);

// The parsed file, from the cache when the file's path, size and modification
// time are unchanged. log_path, when not empty, receives the reader's messages.
// Never throws. The shapes are shared with the cache: copy before handing out.
int cached_step_template(const std::string& path, const std::string& log_path,
                         std::shared_ptr<const template_data>& out, bool& from_cache);

// Routes the kernel's messages into a log file while alive (nothing when the
// path is empty).
class message_log_scope {
public:
    explicit message_log_scope(const std::string& log_path);
    ~message_log_scope();
    message_log_scope(const message_log_scope&) = delete;
    message_log_scope& operator=(const message_log_scope&) = delete;

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};
