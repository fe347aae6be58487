// What a user checks on a built model: per body its sub-model name, colour,
// volume, surface area, bounding box and whether it is a valid closed solid.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "StdString.h"
#include "kernel/kernel.hxx"

struct BodyReport {
    std::wstring name;
    bool hasColour = false;
    rgb_color colour;
    double volume = 0, area = 0;
    bool hasBox = false;
    SPAposition low, high;
    bool validSolid = false;
    std::string problem;  // why it is not a valid closed solid
};

// The bodies of a model by name; measured (colour, volume, area, box, the
// solid check) only when `measure` is set, as for the JSON report: the
// plug-in has already checked every body it hands out.
std::vector<BodyReport> ReportBodies(const asm_model* model, bool measure);

// What a build hands back and what it was given, for the JSON report.
struct BuildSummary {
    std::string plugin;
    std::vector<std::string> messages;  // every message of the plug-in, in order
    std::vector<std::string> errors;    // the messages that are errors
    std::vector<std::string> notices;   // the messages that are notices
    std::vector<std::string> warnings;  // kelvara's warnings about the input
    SPAposition position;
    std::string file;  // the file written, or empty
    bool hasModel = false;
    std::vector<BodyReport> bodies;
    // The inputs as sent.
    std::vector<std::pair<std::string, std::string>> dimensions, attributes;
    std::string root;
    bool engrave = false;
};

// One JSON object: plug-in, messages, errors, notices, warnings, position,
// file (or null), model (true when one came back), the bodies and the inputs.
std::string ReportJson(const BuildSummary& s);

// Text as a JSON string literal.
std::string JsonString(const std::string& utf8);
