#pragma once

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace brisklet::platform::qt {

// The one web engine profile of the program: off the record (no storage name), so no cache,
// cookies or other files are written. Made on first use and owned by the application object.
QWebEngineProfile* offTheRecordProfile();

// A page on that profile for view, owned by the view. The engine wants every page of a profile
// gone before the profile: when the event loop ends, the views whose pages are still there (a
// window left open or waiting for its deferred delete) are deleted.
QWebEnginePage* newOffTheRecordPage(QWebEngineView* view);

}  // namespace brisklet::platform::qt
