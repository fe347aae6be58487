#pragma once

#define IDD_DRAVIK 102
#define IDC_PACKAGES 1006
#define IDC_PROGRESS 1002
#define IDC_STATUS 1005
#define IDC_STATIC -1
