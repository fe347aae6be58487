// The developer hooks of the heating-item plug-in. It has no test file:
// localShow writes the empty preview scene, ReadDataFromInterface makes an
// empty record and returns 0.
#include "ModelParam.h"
#include "PluginExport.h"
#include "PreviewFile.h"

extern "C" {
KELVARA_EXPORT int localShow();
KELVARA_EXPORT int ReadDataFromInterface();
}

extern "C" int localShow() {
    WriteEmptyPreview(L"C:\\local.hsf");
    return 0;
}

extern "C" int ReadDataFromInterface() {
    ModelParam rec;
    (void)rec;
    return 0;
}
