#include "edition_config.h"

namespace dravik {

const EditionConfig& PressEditionConfig() {
    static const EditionConfig config{
        {
            L"{87BAB529-4392-49E8-B1BA-34F8CCFF44CC}",  // main package
            L"{DCE9DA6A-EEF4-4819-9E57-D0F0A7CB4B91}",  // NX 8.5 menu, 32-bit
            L"{B0BFCEC8-2E1E-4FC0-94E6-C5A9C4D47CB4}",  // NX 8.5 menu, 64-bit
            L"{266B3D9E-4DB8-459C-B115-B214DC0656FD}",  // CATIA R20 menu, 32-bit
            L"{6E3E2B46-0633-48B4-A56D-E5F5F0D18A9B}",  // CATIA R20 menu, 64-bit
            L"{B5C3B060-FBA3-48E1-9ED2-AAF595A63DA7}",  // CATIA R21 menu, 32-bit
            L"{172B7838-B62E-40F6-9F47-9D21FEBB4F46}",  // CATIA R21 menu, 64-bit
            L"{0B6ABD27-5519-42C8-9D71-82AB4407EB3A}",  // AutoCAD 2006 menu, 32-bit
            L"{996414BA-29EC-4CE2-A91F-F282F6145126}",  // AutoCAD 2009 menu, 32-bit
            L"{BEBF2993-F435-492F-BB9B-7E462632413F}",  // AutoCAD 2009 menu, 64-bit
            L"{6793FD55-D8CE-4119-98BE-C7796B115699}",  // AutoCAD 2012 menu, 32-bit
            L"{BEB6FA66-1643-4513-8593-DAEBD373BF19}",  // AutoCAD 2012 menu, 64-bit
            L"{8725854D-1E5B-482A-83CD-8752F18C1F83}",  // AutoCAD 2013 menu, 32-bit
            L"{2ABD8057-4026-40A3-8A6A-4DB09F8D0ED2}",  // AutoCAD 2013 menu, 64-bit
            L"{FEE974BA-76CF-43DC-AFA5-76E544A9F029}",  // AutoCAD 2015 menu, 32-bit
            L"{B401B4C5-3887-42D0-B30E-99CE3F2623E4}",  // AutoCAD 2015 menu, 64-bit
        },
        L"{9CA018B9-ED6E-4E35-804C-0BE7D87BA10D}",  // NX 8.5 menu, 64-bit, earlier installer
        {L"{A8BBAC37-AFF7-4D84-8670-CBF1458C0FF2}", L"{E1B8A3D5-9E57-4253-A942-D023A18B0F0A}"},
        {L"{796A77FC-01FD-4AE6-AE2F-7E6B8FDD182F}"},
        {L"{EEE5F4C1-9603-46DC-A588-A6E877767E8E}", L"{1C27FA6F-309A-44EE-9486-0046473359B6}", L"{9BABAE2C-55D6-4888-AA5D-3D4F9011FDE5}"},
        {},  // no Pro/ENGINEER menu in this edition
        L"https://www.kelvara.example/press/",
    };
    return config;
}

}  // namespace dravik
