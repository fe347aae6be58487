// A configurator form as sent by the page, read against the served lists:
// the plug-in and class by name from the catalog, the Type from the class's
// texts, every value a number. What comes back holds only texts of the
// catalog and numbers written anew, never a text of the request.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BuildRequest.h"
#include "ServeCatalog.h"

// The form's field names: "plugin", "class", "type", and per schema key
// "k.<key>", per attribute "a.<attribute>".
using FieldReader = std::function<std::string(const std::string& field)>;

struct ServeJob {
    const ServedPlugin* plugin = nullptr;
    const ServedClass* cls = nullptr;
    std::string type;                   // one of the class's Type texts, or empty
    std::vector<KeyValue> dimensions;   // schema keys with the numbers given
    std::vector<KeyValue> attributes;   // schema attributes with the numbers given
};

// Reads the form. An empty value sends nothing for that key. False when the
// plug-in, class or Type is not one served (why), or when a value is not a
// number (fieldErrors, by field name).
bool ReadServeForm(const ServedCatalog& catalog, const FieldReader& field, ServeJob& job,
                   std::string& why, std::map<std::string, std::string>& fieldErrors);

// A number as written by a user ("12", "-3.5", "1e2", " 4 ") written anew
// ("12", "-3.5", "100", "4"); false for anything else, infinities and NaN.
bool CanonicalNumber(const std::string& text, std::string& out);
