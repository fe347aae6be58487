// The ejector and leader component model base: the alterations that change
// a dimension.
#include "ELC_Model.h"

bool ELC_Model::IsDimensionAlteration(const CString& key) {
    static const wchar_t* const kKeys[] = {L"LC", L"LKC", L"LKV", L"HN", L"LK1",
                                           L"LK2", L"BT", L"TC", L"HC", L"LMC"};
    for (const auto* k : kKeys)
        if (key == CString(k)) return true;
    return false;
}
