/*
 * Wraps the package list view. Attach turns the control into a report view, adds the declared
 * columns, makes the headings owner-drawn and subclasses the control with this object as its data.
 * AddRow inserts an item whose lParam points to a row copy kept in rows_. OnColumnClick updates
 * the sort order and sorts through CompareRows, which reads those copies. The subclass procedure
 * draws each heading with a triangle on the sorted column, and detaches when the control goes
 * away.
 */
#include "package_list.h"

#include <commctrl.h>

namespace dravik {

namespace {

// The same id is used to add and to remove the subclass.
constexpr UINT_PTR kSubclassId = 1;

// A pen that is given back when it goes.
class Pen {
public:
    explicit Pen(int sysColour) : pen_(CreatePen(PS_SOLID, 1, GetSysColor(sysColour))) {}
    ~Pen() { DeleteObject(pen_); }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    HPEN get() const { return pen_; }

private:
    HPEN pen_;
};

// Puts back the object that was selected before, so the pen is no longer selected when Pen deletes
// it.
void Line(HDC dc, HPEN pen, POINT from, POINT to) {
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, old);
}

}  // namespace

// Removes the subclass if the control still exists, so ListProc is never called with a destroyed
// object.
PackageList::~PackageList() { Detach(); }

void PackageList::Attach(HWND list, const std::wstring& columns) {
    list_ = list;
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    SetWindowLongPtrW(list, GWL_STYLE,
                      (style & ~LVS_TYPEMASK) | WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS);
    ListView_SetExtendedListViewStyle(list, LVS_EX_ONECLICKACTIVATE | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);

    int index = 0;
    for (const ListColumn& declared : ParseColumns(columns)) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
        column.fmt = LVCFMT_LEFT;
        column.pszText = const_cast<wchar_t*>(declared.heading.c_str());
        column.cx = declared.width;
        column.iSubItem = index;
        ListView_InsertColumn(list, index, &column);
        ++index;
    }
    // Every row is padded or cut to this many texts.
    columnCount_ = static_cast<std::size_t>(index);
    MarkHeadingsOwnerDrawn();
    // The control keeps a pointer to this object until Detach.
    SetWindowSubclass(list, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void PackageList::Detach() {
    if (list_ == nullptr) return;
    RemoveWindowSubclass(list_, ListProc, kSubclassId);
    list_ = nullptr;
    // The copies are freed only once the control or this object is going away, since each item's
    // lParam points into them.
    rows_.clear();
}

void PackageList::AddRow(const std::vector<std::wstring>& texts) {
    auto row = std::make_unique<std::vector<std::wstring>>(texts);
    // Missing texts become empty: with two columns, AddRow({L"Name"}) leaves the version cell
    // empty.
    row->resize(columnCount_);
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // New rows go at the end.
    item.iItem = static_cast<int>(rows_.size());
    item.pszText = const_cast<wchar_t*>((*row)[0].c_str());
    item.lParam = reinterpret_cast<LPARAM>(row.get());
    const int at = ListView_InsertItem(list_, &item);
    // When insertion fails, the copy is freed here and nothing is kept.
    if (at < 0) return;
    for (std::size_t column = 1; column < columnCount_; ++column) {
        ListView_SetItemText(list_, at, static_cast<int>(column), const_cast<wchar_t*>((*row)[column].c_str()));
    }
    // The row lives behind a unique_ptr, so its address stays the same when rows_ grows.
    rows_.push_back(std::move(row));
}

void PackageList::OnColumnClick(int column) {
    // Clicks outside the declared columns are ignored.
    if (column < 0 || static_cast<std::size_t>(column) >= columnCount_) return;
    order_ = NextSortOrder(order_, column);
    // The list view hands each item's lParam, a row copy, to CompareRows.
    ListView_SortItems(list_, CompareRows, reinterpret_cast<LPARAM>(this));
    // Repaints the headings so the triangle moves to the new column or turns over.
    InvalidateRect(ListView_GetHeader(list_), nullptr, TRUE);
}

int CALLBACK PackageList::CompareRows(LPARAM first, LPARAM second, LPARAM self) {
    const auto* list = reinterpret_cast<const PackageList*>(self);
    const auto& a = *reinterpret_cast<const std::vector<std::wstring>*>(first);
    const auto& b = *reinterpret_cast<const std::vector<std::wstring>*>(second);
    const std::size_t column = static_cast<std::size_t>(list->order_.column);
    // Both cells come from the current sort column; CompareCells gets lstrcmpW as its text
    // comparison.
    const int order = CompareCells(a[column], b[column], [](const std::wstring& x, const std::wstring& y) {
        return lstrcmpW(x.c_str(), y.c_str());
    });
    // A descending order turns the sign round.
    return list->order_.ascending ? order : -order;
}

// HDF_OWNERDRAW is added to each heading's existing format, so its alignment flags are still there
// for DrawHeading.
void PackageList::MarkHeadingsOwnerDrawn() {
    const HWND header = ListView_GetHeader(list_);
    const int count = Header_GetItemCount(header);
    for (int i = 0; i < count; ++i) {
        HDITEMW item = {};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, i, &item);
        item.fmt |= HDF_OWNERDRAW;
        Header_SetItem(header, i, &item);
    }
}

void PackageList::DrawHeading(const DRAWITEMSTRUCT& drawn) const {
    const HDC dc = drawn.hDC;
    RECT box = drawn.rcItem;
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));

    wchar_t text[256] = {};
    HDITEMW item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = 255;
    Header_GetItem(drawn.hwndItem, drawn.itemID, &item);

    const int height = box.bottom - box.top;
    // A 20-pixel header gives size 5. The sorted heading's text then loses 3 * 5 + 6 = 21 pixels
    // on the right, and the triangle spans from box.right - 15 to box.right - 10.
    const int size = height / 4;  // the triangle's size
    const bool sorted = static_cast<int>(drawn.itemID) == order_.column;
    RECT textBox = box;
    textBox.left += 6;
    textBox.right -= sorted ? 3 * size + 6 : 6;
    UINT align = DT_LEFT;
    if (item.fmt & HDF_CENTER) align = DT_CENTER;
    if (item.fmt & HDF_RIGHT) align = DT_RIGHT;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, text, -1, &textBox, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // Headers under 8 pixels high have size below 2 and get no triangle.
    if (!sorted || size < 2) return;

    // Embossed: lit from the top left, the shadow on the lower right.
    const Pen light(COLOR_BTNHIGHLIGHT);
    const Pen shadow(COLOR_BTNSHADOW);
    const int right = box.right - 2 * size;
    const int left = right - size;
    const int middle = (left + right) / 2;
    const int top = box.top + (height - size) / 2;
    const int bottom = top + size;
    if (order_.ascending) {  // apex up
        Line(dc, light.get(), {right, bottom}, {left, bottom});
        Line(dc, light.get(), {left, bottom}, {middle, top});
        Line(dc, shadow.get(), {middle, top}, {right, bottom});
    } else {  // apex down
        Line(dc, shadow.get(), {left, top}, {right, top});
        Line(dc, light.get(), {right, top}, {middle, bottom});
        Line(dc, shadow.get(), {middle, bottom}, {left, top});
    }
}

LRESULT CALLBACK PackageList::ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
    auto* list = reinterpret_cast<PackageList*>(self);
    switch (message) {
        // The header sends WM_DRAWITEM to its parent, the list view itself, so the message is
        // caught here and not in the dialog.
        case WM_DRAWITEM: {
            const auto* drawn = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (drawn->CtlType == ODT_HEADER) {
                list->DrawHeading(*drawn);
                return TRUE;
            }
            break;
        }
        case WM_NCDESTROY:
            // The rows' texts go with the control.
            list->Detach();
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace dravik
