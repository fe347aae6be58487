// What a user checks on a built model: per body its sub-model name, colour,
// volume, surface area, bounding box and whether it is a valid closed solid.
#pragma once

#include <string>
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

std::vector<BodyReport> ReportBodies(const asm_model* model);

// One JSON object: plug-in, messages, position, file (or null), model (true
// when one came back) and the bodies.
std::string ReportJson(const std::string& plugin, const CStringArray& messages,
                       const SPAposition& pos, const std::string& file, bool hasModel,
                       const std::vector<BodyReport>& bodies);

// Text as a JSON string literal.
std::string JsonString(const std::string& utf8);
