/*
 * Holds the fixed rows of the three version dialogs and finds a row by its version number. Each
 * lookup scans its table in order and returns a pointer into a static array, so the pointer stays
 * valid while the program runs; an unknown number gives nullptr, or a fallback string for the
 * search name.
 */
#include "cad_versions.h"

namespace dravik {

const CatiaVersion kCatiaVersions[6] = {
    {1008, 1, L"CATIA R19", L"B19\\0", L"r19"},
    {1009, 2, L"CATIA R20", L"B20\\0", L"r19"},
    {1010, 3, L"CATIA R21", L"B21\\0", L"r21"},
    {1011, 4, L"CATIA R22", L"B22\\0", L"r21"},
    {1012, 5, L"CATIA R23", L"B23\\0", L"r21"},
    {1013, 6, L"CATIA R24", L"B24\\0", L"r24"},
};

const ProeVersion kProeVersions[7] = {
    {1026, 1, L"Pro/ENGINEER Wildfire 2.0", L"Wildfire 2.0"},
    {1027, 2, L"Pro/ENGINEER Wildfire 3.0", L"Wildfire 3.0"},
    {1028, 3, L"Pro/ENGINEER Wildfire 4.0", L"Wildfire 4.0"},
    {1029, 4, L"Pro/ENGINEER Wildfire 5.0", L"Wildfire 5.0"},
    {1030, 5, L"PTC Creo Parametric 1.0", L"Creo 1.0"},
    {1031, 6, L"PTC Creo Parametric 2.0", L"Creo 2.0"},
    {1032, 7, L"PTC Creo Parametric 3.0", L"Creo 3.0"},
};

const NxVersion kNxVersions[2] = {
    {1016, 1, L"NX 4.0 ~ NX 7.5"},
    {1017, 6, L"NX 8.0 ~ NX 11.0"},
};

const CatiaVersion* FindCatiaVersion(int number) {
    for (const CatiaVersion& v : kCatiaVersions)
        if (v.number == number) return &v;
    return nullptr;
}

const ProeVersion* FindProeVersion(int number) {
    for (const ProeVersion& v : kProeVersions)
        if (v.number == number) return &v;
    return nullptr;
}

// FindProeVersion(3) finds the row whose searchName is "Wildfire 4.0", while 0 or 8 find no row
// and get the fallback name.
const wchar_t* ProeSearchName(int number) {
    const ProeVersion* v = FindProeVersion(number);
    return v ? v->searchName : L"DCAotuA";
}

}  // namespace dravik
