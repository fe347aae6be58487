// Test failure messages show CString values as text.
#pragma once

#include <ostream>

#include "StdString.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.utf8() << '"'; }
