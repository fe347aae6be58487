// Where the part number goes on a template part named after its Order: one
// row per group of series, read by the Type text.
#pragma once

#include <vector>

#include "ModelParam.h"
#include "kernel/kernel.hxx"

// The text of a row, its sizes worked out from the record.
struct MarkingPlan {
    int body = 1;           // the imported body that takes the text, counted from 1
    bool cylinder = false;  // text round a cylinder along x, else on a flat face
    double diameter = 0;    // cylinder text: the cylinder's diameter
    double offset = 0;      // cylinder text: the text's middle along the axis
    double width = 0;       // the widest the text may be
    double height = 0;      // character height
    const char* turns = ""; // quarter turns of the text, in order: 'X', 'Y', 'Z' about -x, -y, -z
    SPAvector move;         // then this move
    bool turnWholePart = false;  // the series' part lies a quarter turn about +x from its file
};

// The plan of the Type's row; false when the Type has none (no marking).
bool PlanMarking(const ModelParam& rec, MarkingPlan& plan);

// Every Type text the table holds, in table order.
std::vector<CString> MarkedTypes();
