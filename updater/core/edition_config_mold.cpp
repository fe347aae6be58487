#include "edition_config.h"

namespace dravik {

const EditionConfig& MoldEditionConfig() {
    static const EditionConfig config{
        {
            L"{7EF8205A-3B9C-4029-9D0F-855656376183}",  // main package
            L"{41933FC6-FE7D-45B7-BCE4-F1B03FFC9960}",  // NX 8.5 menu, 32-bit
            L"{EE91C0E1-2F57-45D1-BA18-378C9DEDC7F3}",  // NX 8.5 menu, 64-bit
            L"{DF6D1A46-2CA7-4D59-96AB-9C4042D3587C}",  // CATIA R20 menu, 32-bit
            L"{39F7C517-D473-4418-9ADF-CC074A62C690}",  // CATIA R20 menu, 64-bit
            L"{03AAF006-5251-4B75-A004-5A63FE2D3ECC}",  // CATIA R21 menu, 32-bit
            L"{BBF9B583-0047-462B-B053-C0C56BA880ED}",  // CATIA R21 menu, 64-bit
            L"{112B94CE-10BC-4728-B09F-BE810EC3E1DC}",  // AutoCAD 2006 menu, 32-bit
            L"{4F7528FD-7AEF-47F7-A3DC-A7961CB7828D}",  // AutoCAD 2009 menu, 32-bit
            L"{C8C8D018-D4E7-405E-957C-9698EBF8564A}",  // AutoCAD 2009 menu, 64-bit
            L"{2B094C59-0DC3-4789-97F3-FE9942C6B712}",  // AutoCAD 2012 menu, 32-bit
            L"{0B4F3C50-2E10-4ED0-8F03-4087B5F3F905}",  // AutoCAD 2012 menu, 64-bit
            L"{B60704EE-2470-44C5-9969-E750B378794D}",  // AutoCAD 2013 menu, 32-bit
            L"{0A4A38D0-78E9-4D0C-B9BA-ABA98CA12242}",  // AutoCAD 2013 menu, 64-bit
            L"{690381C7-8ADB-4F06-BABA-5ECCB32F2B0F}",  // AutoCAD 2015 menu, 32-bit
            L"{A219F6BE-1792-478F-AA94-48D2324C51DD}",  // AutoCAD 2015 menu, 64-bit
        },
        L"",
        {L"{DB590C66-61BD-45CD-9FDE-AD64021EEA24}", L"{F7E34DA3-6F99-4D57-9F0B-D0125B8E6E1B}"},
        {L"{BE02DF3E-C455-4BB1-9DFE-B7A29B1B4E37}"},
        {L"{0DCEE603-1235-450C-BD98-3C5A07E85FF8}", L"{CEA917CB-5C60-4AFF-BA0C-AF1FB7877A37}", L"{AAA6CE90-C5C0-46DA-9A10-482AFA5F220C}"},
        {L"{8B9A6948-0BA3-40E3-855F-B7E005FD9057}", L"{2C7BAF5E-8830-4937-8E3D-171C2258F7CD}"},
        L"https://www.kelvara.example/mold/",
    };
    return config;
}

}  // namespace dravik
