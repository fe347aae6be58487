// The error line of the reporting helpers.
#include <string>

#include "API_Support.h"

void CAPI_Support::AppendError(const outcome& o, const char* name) {
    if (o.ok()) return;
    // The outcome's own text says more than the generic text of its number.
    std::string text = o.text().empty() ? find_err_mess(o.error_number()) : o.text();
    // A ';' would split the line into two messages.
    for (char& c : text)
        if (c == ';') c = ',';
    m_strMessage += CString(("Error in " + std::string(name ? name : "") + ":" + text).c_str());
    m_strMessage += L";";
}
