#pragma once

#include <string>

class QWebEngineProfile;
class QWebEngineView;

namespace brisklet::platform::qt {

// The program's own site: the pages under one site address (scheme, "://" and host) come from
// the program, never from the network.
//
// ServeSitePagesAt names that address and registers the scheme the pages are served under; it
// must run before the first web engine profile is made, when the engine locks its schemes. From
// then on every web engine profile the program makes through offTheRecordProfile() sends each
// request for the site's host to the bundled pages, so none of them leaves the machine, not even
// as a lookup of the host's name.
void ServeSitePagesAt(const std::string& siteAddress);

// Puts the site on profile, when ServeSitePagesAt has named one; else does nothing.
void InstallSitePages(QWebEngineProfile& profile);

// The site's pages take the palette's colours when they load; from now on a page of the site
// in view loads again when the desktop's palette changes (a switch to a dark theme).
void ReloadSitePagesOnPaletteChange(QWebEngineView& view);

}  // namespace brisklet::platform::qt
