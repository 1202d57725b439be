/*
 * Opens or closes the upgrades page by the rules shared by all users of OpenOrClosePage.
 */
#include "core/upgrades/upgrades_page.h"

#include "core/shop/pages.h"

namespace brawnik {

void UpgradesPage::OpenCloseUpgradesPage() { OpenOrClosePage(Object(), "Upgrades_Page_Opened"); }

}  // namespace brawnik
