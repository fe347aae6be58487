// The template stems of the xodal series: one file per series, chosen for
// five series by a size or catalog number as well.
#include "MOC_Modelxodal.h"

namespace {

// Says which field picks a keyed series' file. None means the row's stem or the Type alone
// decides. D1 and D compare that number with KeyedFile::size, and No compares the No text with
// KeyedFile::no.
enum class Key { None, D1, No, D };

// One file of a keyed series: the No text or the size that selects it.
struct KeyedFile {
    // Read only under Key::No, so it is null in the D1 and D rows.
    const wchar_t* no;
    // Compared with ==, so D=16 picks a file but 15.999 picks none.
    double size;
    const wchar_t* stem;
};

// A row lists a series together with its G- form when both use the same files.
struct StemRow {
    std::vector<const wchar_t*> types;
    Key key;
    std::vector<KeyedFile> files;  // keyed series
    const wchar_t* stem;           // other series; null: the Type text names the file
};

// Built once on the first call. Row order matters, because RowOf returns the first row that lists
// the Type.
const std::vector<StemRow>& Rows() {
    // clang-format off
    static const std::vector<StemRow> rows = {
        {{L"GORQTA"}, Key::D1, {{nullptr, 16, L"Cv_gorqta1"}, {nullptr, 20, L"Cv_gorqta2"},
                                {nullptr, 25, L"Cv_gorqta3"}, {nullptr, 30, L"Cv_gorqta4"}}, nullptr},
        {{L"GORQ", L"G-GORQ"}, Key::No, {{L"10", 0, L"Cv_gorq1"}, {L"13", 0, L"Cv_gorq2"},
                                         {L"16", 0, L"Cv_gorq3"}, {L"20", 0, L"Cv_gorq4"}}, nullptr},
        {{L"GORA", L"G-GORA"}, Key::D, {{nullptr, 10, L"Cv_gora1"}, {nullptr, 13, L"Cv_gora2"},
                                        {nullptr, 16, L"Cv_gora3"}, {nullptr, 20, L"Cv_gora4"}}, nullptr},
        {{L"GORUQ"}, Key::No, {{L"10", 0, L"Cv_goruq1"}, {L"13", 0, L"Cv_goruq2"},
                               {L"16", 0, L"Cv_goruq3"}, {L"20", 0, L"Cv_goruq4"}}, nullptr},
        // G-GORUA has no file of its own: it takes its base series' files.
        {{L"GORUA", L"G-GORUA"}, Key::D, {{nullptr, 10, L"Cv_gorua1"}, {nullptr, 13, L"Cv_gorua2"},
                                          {nullptr, 16, L"Cv_gorua3"}, {nullptr, 20, L"Cv_gorua4"}}, nullptr},
        {{L"GILMO"}, Key::No, {{L"40", 0, L"Cv_GILMO1"}, {L"50", 0, L"Cv_GILMO2"}}, nullptr},
        {{L"GEVKY"}, Key::None, {}, L"Cv_gevky"},
        {{L"GEVTY"}, Key::None, {}, L"Cv_gevty"},
        {{L"GEVNY"}, Key::None, {}, L"Cv_gevny"},
        {{L"GORM", L"G-GORM"}, Key::None, {}, L"Cv_gorm"},
        {{L"GORN", L"G-GORN"}, Key::None, {}, L"Cv_gorn"},
        {{L"GEVT", L"G-GEVT"}, Key::None, {}, L"Cv_gevt"},
        {{L"GEVTM", L"G-GEVTM"}, Key::None, {}, L"Cv_gevtm"},
        {{L"GEVTN", L"G-GEVTN"}, Key::None, {}, L"Cv_gevtn"},
        {{L"GEVK", L"G-GEVK"}, Key::None, {}, L"Cv_gevk"},
        {{L"GEVKM", L"G-GEVKM"}, Key::None, {}, L"Cv_gevkm"},
        {{L"GEVKN", L"G-GEVKN"}, Key::None, {}, L"Cv_gevkn"},
        {{L"GEVN", L"G-GEVN"}, Key::None, {}, L"Cv_gevn"},
        {{L"GEVNM", L"G-GEVNM"}, Key::None, {}, L"Cv_gevnm"},
        {{L"GEVNN", L"G-GEVNN"}, Key::None, {}, L"Cv_gevnn"},
        {{L"GORT-TO", L"G-GORT-TO"}, Key::None, {}, L"Cv_gort-to"},
        {{L"GORT-PO", L"G-GORT-PO"}, Key::None, {}, L"Cv_gort-po"},
        {{L"GORT-VA", L"G-GORT-VA"}, Key::None, {}, L"Cv_gort-va"},
        {{L"GORM-PO"}, Key::None, {}, L"Cv_gorm-po"},
        {{L"GORM-TO"}, Key::None, {}, L"Cv_gorm-to"},
        {{L"G-GORM-PO"}, Key::None, {}, L"cv_G-GORM-PO"},
        {{L"G-GORM-TO"}, Key::None, {}, L"cv_G-GORM-TO"},
        {{L"GORTY-PO"}, Key::None, {}, L"Cv_gorty-po"},
        {{L"GORTY-VA"}, Key::None, {}, L"Cv_gorty-va"},
        {{L"G-GORTY-PO", L"G-GORTY-VA", L"G-GEVKY", L"G-GEVTY", L"G-GEVNY"}, Key::None, {}, nullptr},
    };
    // clang-format on
    return rows;
}

// Linear scan with exact CString comparison, so "gorq" does not find the GORQ row.
const StemRow* RowOf(const CString& type) {
    for (const StemRow& row : Rows())
        for (const wchar_t* t : row.types)
            if (type == CString(t)) return &row;
    return nullptr;
}

}  // namespace

CString XodalStem(const ModelParam& p) {
    const StemRow* row = RowOf(p.Type);
    if (!row) return CString();
    // When the stem is null the Type text itself is the stem: G-GEVKY loads the file "G-GEVKY".
    if (row->key == Key::None) return row->stem ? CString(row->stem) : p.Type;
    // The first matching file wins. For example, GORQ with No "13" gives Cv_gorq2, and GILMO with
    // No "45" matches neither of its two files.
    for (const KeyedFile& f : row->files) {
        const bool match = row->key == Key::No ? p.No == CString(f.no)
                           : row->key == Key::D1 ? p.D1 == f.size
                                                 : p.D == f.size;
        if (match) return f.stem;
    }
    // A keyed series whose key value has no file, such as GORA with D=12, gets an empty stem.
    return CString();
}

CString XodalStemSizes(const ModelParam& p) {
    CString sizes = CString(L"Type ") + p.Type;
    const StemRow* row = RowOf(p.Type);
    // Unknown and unkeyed types report only the Type, for example "Type GEVKY".
    if (!row || row->key == Key::None) return sizes;
    CString key;
    if (row->key == Key::No)
        key = CString(L" No ") + p.No;
    else
        key.Format(row->key == Key::D1 ? L" D1=%.10g" : L" D=%.10g", row->key == Key::D1 ? p.D1 : p.D);
    return sizes + key;
}
