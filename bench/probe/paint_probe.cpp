// A Qt generic plugin that bench/startup loads into every program it times (through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=briskletpaintprobe), so all of them are timed by the
// same code. It appends to the file named by BRISKLET_PAINT_PROBE_OUT, as CLOCK_MONOTONIC
// nanoseconds (Python's time.monotonic):
//   window NS  the first paint of a top-level window that is being shown
//   pane NS    the first paint of a web view's render widget after its page finished loading
//              (a repaint is asked for at loadFinished, so a frame painted before it still
//              counts once the load is done)
// It finds web views by class name, so it links no web engine and a program without one pays
// nothing for it.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void report(const char* what, long long ns) {
  const QByteArray path = qgetenv("BRISKLET_PAINT_PROBE_OUT");
  if (path.isEmpty()) return;
  if (FILE* out = std::fopen(path.constData(), "a")) {
    std::fprintf(out, "%s %lld\n", what, ns);
    std::fclose(out);
  }
}

bool isWebView(const QObject* object) {
  return object != nullptr && object->inherits("QWebEngineView");
}

}  // namespace

class PaintProbe : public QObject {
  Q_OBJECT

 public:
  PaintProbe() { QCoreApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Polish) return false;
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    if (type == QEvent::Paint && widget->isWindow() && !windowPainted_) {
      windowPainted_ = true;
      report("window", monotonicNs());
    }
    if (isWebView(widget)) {
      follow(widget);
    } else if (type == QEvent::Paint && !panePainted_ && isWebView(widget->parentWidget()) &&
               loaded_.contains(widget->parentWidget())) {
      panePainted_ = true;
      report("pane", monotonicNs());
    }
    return false;
  }

 private slots:
  void loadFinished(bool /*ok*/) {
    auto* view = qobject_cast<QWidget*>(sender());
    if (view == nullptr || loaded_.contains(view)) return;
    loaded_.insert(view);
    // The frame may already be on the screen; the next one shows it settled.
    for (QObject* child : view->children()) {
      if (child->isWidgetType()) static_cast<QWidget*>(child)->update();
    }
  }

 private:
  void follow(QWidget* view) {
    if (followed_.contains(view)) return;
    followed_.insert(view);
    connect(view, SIGNAL(loadFinished(bool)), this, SLOT(loadFinished(bool)));
  }

  QSet<QObject*> followed_;
  QSet<QObject*> loaded_;
  bool windowPainted_ = false;
  bool panePainted_ = false;
};

class PaintProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "paint_probe.json")

 public:
  QObject* create(const QString& key, const QString& /*parameters*/) override {
    if (key.compare(QLatin1String("briskletpaintprobe"), Qt::CaseInsensitive) != 0) return nullptr;
    return new PaintProbe;
  }
};

#include "paint_probe.moc"
