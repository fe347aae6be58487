// Message split of the entry points.
#include "EntryPoint.h"

void SplitMessage(const CString& message, CStringArray& outList) {
    CString piece;
    while (AfxExtractSubString(piece, message, outList.GetSize(), L';') && !piece.IsEmpty())
        outList.Add(piece);
}
