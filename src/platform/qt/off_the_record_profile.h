#pragma once

class QWebEngineProfile;

namespace brisklet::platform::qt {

// The one web engine profile of the program: off the record (no storage name), so no cache,
// cookies or other files are written. Made on first use and owned by the application object.
QWebEngineProfile* offTheRecordProfile();

}  // namespace brisklet::platform::qt
