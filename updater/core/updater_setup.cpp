/*
 * Gathers the edition's profile, package table, key lists and web site with the given program
 * folder into one value.
 */
#include "updater_setup.h"

#include "edition_config.h"

namespace dravik {

UpdaterSetup MakeUpdaterSetup(Edition edition, const std::wstring& exeDir) {
    return {edition,
            MakeEditionProfile(edition),
            MakePackageTable(edition),
            MakeMenuKeyLists(edition),
            ConfigFor(edition).webSite,
            exeDir};
}

}  // namespace dravik
