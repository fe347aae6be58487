// The list of detected packages: a report-style list view whose rows sort by
// the column whose heading is clicked, the heading marked with a small
// embossed triangle.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "list_sort.h"

namespace dravik {

class PackageList {
public:
    PackageList() = default;
    PackageList(const PackageList&) = delete;
    PackageList& operator=(const PackageList&) = delete;
    ~PackageList();

    // Takes over the list view control: styles, columns declared as
    // "Heading,width;Heading,width", and the heading drawing.
    void Attach(HWND list, const std::wstring& columns);
    void AddRow(const std::vector<std::wstring>& texts);
    // A heading was clicked: sort by its column.
    void OnColumnClick(int column);

private:
    static LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM self);
    void MarkHeadingsOwnerDrawn();
    void DrawHeading(const DRAWITEMSTRUCT& item) const;
    void Detach();

    HWND list_ = nullptr;
    // Every row keeps its own copy of all its texts, for sorting.
    std::vector<std::unique_ptr<std::vector<std::wstring>>> rows_;
    std::size_t columnCount_ = 0;
    SortOrder order_;
};

}  // namespace dravik
