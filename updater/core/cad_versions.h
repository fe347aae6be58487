// The CAD versions the user can choose in the version dialogs, with the
// dialogs' control ids and what each choice means for the menu package.
#pragma once

namespace dravik {

struct CatiaVersion {
    int controlId;
    int number;                   // the dialog's version number
    const wchar_t* text;          // radio button text, also used in the folder browser's title
    const wchar_t* registryKey;   // below "SOFTWARE\Dassault Systemes\": release folder and subkey 0
    const wchar_t* releaseToken;  // package release: R20 shares "r19", R22 and R23 share "r21"
};

struct ProeVersion {
    int controlId;
    int number;
    const wchar_t* text;
    const wchar_t* searchName;  // looked for in the version names of the PTC installation list
};

struct NxVersion {
    int controlId;
    int number;
    const wchar_t* text;
};

constexpr int kCatiaDialogId = 139;
constexpr int kNxDialogId = 140;
constexpr int kProeDialogId = 142;

extern const CatiaVersion kCatiaVersions[6];
extern const ProeVersion kProeVersions[7];
extern const NxVersion kNxVersions[2];

// The row of a version number; nullptr when the number is not in the table.
const CatiaVersion* FindCatiaVersion(int number);
const ProeVersion* FindProeVersion(int number);

// What the PTC installation list is searched for; a number not in the table
// searches for a name that matches nothing.
const wchar_t* ProeSearchName(int number);

}  // namespace dravik
