// Body checks and the JSON report.
#include "Report.h"

#include "EntityRef.h"

#include <cmath>
#include <cstdio>

namespace {

// JSON has no NaN or infinity, so those become null. %.10g keeps ten significant digits, so 1.0/3
// prints as 0.3333333333 and 1e21 as 1e+21.
std::string Number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string Triple(double x, double y, double z) {
    return "[" + Number(x) + ", " + Number(y) + ", " + Number(z) + "]";
}

}  // namespace

std::vector<BodyReport> ReportBodies(const asm_model* model, bool measure) {
    std::vector<BodyReport> out;
    // A null model reports no bodies.
    if (!model) return out;
    for (const asm_leaf& leaf : asm_flatten(model)) {
        BodyReport r;
        r.name = leaf.name;
        if (!leaf.body) {
            // A leaf without a body is still listed, with this problem and every measure left at
            // its default.
            r.problem = "no body";
            out.push_back(r);
            continue;
        }
        // Unmeasured bodies carry only their name.
        if (!measure) {
            out.push_back(r);
            continue;
        }
        r.hasColour = api_rh_get_entity_rgb(AsEntity(leaf.body), r.colour);
        // Mass properties come in the body's own frame, so they are scaled only when the placement
        // is a similarity. A scale of 2 multiplies volume by 8 and area by 4; with any other
        // placement the values stay unscaled.
        double scale = 1.0;
        const bool similar = leaf.transform.is_similarity(&scale);
        if (api_mass_props(leaf.body, r.volume, r.area).ok() && similar) {
            r.volume *= scale * scale * scale;
            r.area *= scale * scale;
        }
        SPAposition lo, hi;
        if (api_get_entity_box(AsEntity(leaf.body), lo, hi).ok()) {
            // The box of the placed body: the placed corners' extent.
            r.hasBox = true;
            // Bits 0, 1 and 2 of k pick hi or lo for x, y and z, so k = 5 gives (hi.x, lo.y,
            // hi.z). k == 0 seeds low and high, and the extent of the eight placed corners covers
            // a rotated box.
            for (int k = 0; k < 8; ++k) {
                const SPAposition c(k & 1 ? hi.x() : lo.x(), k & 2 ? hi.y() : lo.y(),
                                    k & 4 ? hi.z() : lo.z());
                const SPAposition p = leaf.transform.apply(c);
                for (int i = 0; i < 3; ++i) {
                    if (k == 0 || p.coordinate(i) < r.low.coordinate(i)) r.low.coordinate(i) = p.coordinate(i);
                    if (k == 0 || p.coordinate(i) > r.high.coordinate(i)) r.high.coordinate(i) = p.coordinate(i);
                }
            }
        }
        // The check fills problem with its reason. It is cleared on success so a valid body never
        // reports a leftover text.
        r.validSolid = api_check_solid(leaf.body, &r.problem);
        if (r.validSolid) r.problem.clear();
        out.push_back(r);
    }
    return out;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

namespace {

std::string Texts(const std::vector<std::string>& texts) {
    std::string j = "[";
    for (size_t i = 0; i < texts.size(); ++i) j += (i ? ", " : "") + JsonString(texts[i]);
    return j + "]";
}

std::string Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string j = "[";
    for (size_t i = 0; i < pairs.size(); ++i)
        j += (i ? ", [" : "[") + JsonString(pairs[i].first) + ", " + JsonString(pairs[i].second) + "]";
    return j + "]";
}

}  // namespace

std::string ReportJson(const BuildSummary& s) {
    const std::vector<BodyReport>& bodies = s.bodies;
    std::string j = "{\n  \"plugin\": " + JsonString(s.plugin);
    j += ",\n  \"messages\": " + Texts(s.messages);
    j += ",\n  \"errors\": " + Texts(s.errors);
    j += ",\n  \"notices\": " + Texts(s.notices);
    j += ",\n  \"warnings\": " + Texts(s.warnings);
    j += ",\n  \"inputs\": {\"dimensions\": " + Pairs(s.dimensions) +
         ", \"attributes\": " + Pairs(s.attributes) + ", \"root\": " + JsonString(s.root) +
         ", \"engrave\": " + (s.engrave ? "true" : "false") + "}";
    j += ",\n  \"position\": " + Triple(s.position.x(), s.position.y(), s.position.z());
    // An empty file name is written as null.
    j += ",\n  \"file\": " + (s.file.empty() ? std::string("null") : JsonString(s.file));
    j += ",\n  \"model\": " + std::string(s.hasModel ? "true" : "false");
    j += ",\n  \"bodies\": [";
    for (size_t i = 0; i < bodies.size(); ++i) {
        const BodyReport& b = bodies[i];
        j += i ? ",\n    {" : "\n    {";
        // The wide sub-model name is turned into UTF-8 before escaping.
        j += "\"name\": " + JsonString(CString(b.name).utf8());
        j += ", \"colour\": " +
             (b.hasColour ? Triple(b.colour.red, b.colour.green, b.colour.blue) : std::string("null"));
        j += ", \"volume\": " + Number(b.volume);
        j += ", \"surface_area\": " + Number(b.area);
        if (b.hasBox)
            j += ", \"box\": {\"min\": " + Triple(b.low.x(), b.low.y(), b.low.z()) +
                 ", \"max\": " + Triple(b.high.x(), b.high.y(), b.high.z()) + "}";
        else
            j += ", \"box\": null";
        j += ", \"valid_closed_solid\": " + std::string(b.validSolid ? "true" : "false");
        // problem appears only for an invalid body that has a reason.
        if (!b.validSolid && !b.problem.empty()) j += ", \"problem\": " + JsonString(b.problem);
        j += "}";
    }
    // An empty list closes as "[]" on the same line; otherwise the closing bracket gets a line of
    // its own.
    j += bodies.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return j;
}
