/*
 * Clicks by running a small script in the page, so the point is ignored and no view is needed.
 */
#include "engine/script_click_driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace brisklet::engine {

void ScriptClickDriver::attach(QWebEnginePage&) {}

void ScriptClickDriver::detach(QWebEnginePage&) {}

bool ScriptClickDriver::isRealInput() const { return false; }

void ScriptClickDriver::click(QWebEnginePage& page, Point, const std::string& selector) {
  // JSON quoting keeps quotes and backslashes in the selector from ending the script's string: a
  // becomes ["a"], and [0] takes it back out.
  const QByteArray quoted =
      QJsonDocument(QJsonArray{QString::fromStdString(selector)}).toJson(QJsonDocument::Compact);
  page.runJavaScript(QStringLiteral("(function(){var e=document.querySelector(%1[0]);"
                                    "if(e)e.click();})()")
                         .arg(QString::fromUtf8(quoted)),
                     QWebEngineScript::ApplicationWorld);
}

}  // namespace brisklet::engine
