// Resource and control ids of the updater's dialogs.
#pragma once

#define IDD_DRAVIK 102
#define IDI_DRAVIK 137
#define IDD_CATIA_VERSION 139
#define IDD_NX_VERSION 140
#define IDD_PROE_VERSION 142

// Main dialog.
#define IDC_TEST 1000
#define IDC_HIDDEN_LIST 1001
#define IDC_PROGRESS 1002
#define IDC_STATUS_LABEL 1003
#define IDC_STATUS 1005
#define IDC_PACKAGES 1006
#define IDC_CATIA_BUTTON 1007
#define IDC_NX_BUTTON 1015
#define IDC_DATABASE_UPDATE 1018
#define IDC_UPDATER_LABEL 1020
#define IDC_NEW_CAD_LABEL 1021
#define IDC_NX 1022
#define IDC_CATIA 1023
#define IDC_AUTOCAD 1024
#define IDC_SOLIDWORKS 1025
#define IDC_PROE 1026

// The id of labels that no code addresses.
#define IDC_STATIC -1
