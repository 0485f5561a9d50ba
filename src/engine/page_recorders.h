#pragma once

// The scripts every engine runs in the launching page before the page's own, so that the page's
// window.open calls and what its Content-Security-Policy blocked reach the report as console
// messages under their markers. The Qt harness installs them as QWebEngineScripts, the browser
// drivers as their protocols' preload scripts.

#include <QString>

namespace brisklet::engine {

inline const QString kOpenMarker = QStringLiteral("\u0001brisklet-open ");
inline const QString kPolicyMarker = QStringLiteral("\u0001brisklet-policy ");

// Records each window.open call on the console, under kOpenMarker, after the engine's own
// window.open has answered, with whether the window it answered is one the page had not been
// given before (a named window opened again is the same window, and brings no new window), and
// that window's bars.
// Everything it calls is taken before the page's scripts run, so a page that declares a function
// named String or JSON does not change the record.
inline const QString kOpenRecorder = QStringLiteral(R"JS((function () {
  var open = window.open;
  var log = console.info.bind(console);
  var toText = String;
  var stringify = JSON.stringify;
  var apply = Reflect.apply;
  var text = function (v) { return v === undefined ? '' : toText(v); };
  var given = [];
  var isNew = function (w) {
    if (w === null) return false;
    for (var i = 0; i < given.length; i++) if (given[i] === w) return false;
    given[given.length] = w;
    return true;
  };
  // The bars of the window it answered, as its first document sees them, while it is still of
  // the page's own origin (a page of another site in it may see them otherwise).
  var bars = function (w) {
    try {
      return [w.locationbar.visible, w.menubar.visible, w.toolbar.visible,
              w.statusbar.visible, w.scrollbars.visible, w.personalbar.visible];
    } catch (e) {
      return null;
    }
  };
  window.open = function (url, name, features) {
    var opened = apply(open, this, arguments);
    log('\u0001brisklet-open ' +
        stringify([text(url), text(name), text(features), opened !== null, isNew(opened),
                   opened === null ? null : bars(opened)]));
    return opened;
  };
})();)JS");

// Records each securitypolicyviolation event of the page on the console, under kPolicyMarker.
inline const QString kPolicyRecorder = QStringLiteral(R"JS((function () {
  var log = console.info.bind(console);
  var stringify = JSON.stringify;
  document.addEventListener('securitypolicyviolation', function (event) {
    log('\u0001brisklet-policy ' + stringify([event.effectiveDirective, event.blockedURI]));
  }, true);
})();)JS");

}  // namespace brisklet::engine
