#include "shell/platform.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace kirmavo::platform {

namespace {

bool waylandSession() {
  return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

}  // namespace

void reportError(const QString &report, QWidget *front) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Kirmavo"),
                  QStringLiteral("Программа остановлена из-за ошибки и будет закрыта.\n\n%1").arg(report),
                  QMessageBox::Ok, front);
  // Above the topmost screens: the window manager keeps a screen's dialog in
  // the screen's layer, over it. The user can copy the report.
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
}

void preferX11() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  // Without XWayland this fails with a message that says what is missing.
  if (waylandSession()) qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

// The media stack reports a missing or broken track or audio server in its
// own words; the program plays silence instead and says nothing.
bool quiet(const QMessageLogContext &context, const QString &message) {
  const char *category = context.category ? context.category : "";
  // Without a runtime folder Qt uses one of its own, and says so.
  return qstrncmp(category, "qt.multimedia", 13) == 0 || qstrncmp(category, "qt.qpa.", 7) == 0 ||
         message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
         QThread::currentThread()->objectName() == QLatin1String("kirmavo-media") ||
         message.startsWith(QLatin1String("PulseAudioService")) || message.startsWith(QLatin1String("GStreamer"));
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtFatalMsg) {
    // Qt gives up when it cannot reach a display: say so in one line.
    if ((QCoreApplication::instance() == nullptr || message.contains(QLatin1String("platform plugin"))) &&
        waylandSession() && !qEnvironmentVariableIsSet("DISPLAY"))
      std::fprintf(stderr,
                   "kirmavo: cannot open a display: the program needs X11 or XWayland, "
                   "and this Wayland session has no XWayland\n");
    else if (QCoreApplication::instance() == nullptr || message.contains(QLatin1String("platform plugin")))
      std::fprintf(stderr, "kirmavo: cannot open a display: start it in a graphical session (DISPLAY=%s)\n",
                   qEnvironmentVariableIsSet("DISPLAY") ? qgetenv("DISPLAY").constData() : "unset");
    else
      std::fprintf(stderr, "kirmavo: %s\n", qPrintable(message));
    std::fflush(stderr);
    _exit(2);
  }
  if (message.contains(QLatin1String("X11 connection broke"))) {
    // Qt ends the program next; ended here, nothing that still talks to the
    // display on the way out adds its own lines.
    std::fprintf(stderr, "kirmavo: lost the connection to the display\n");
    std::fflush(stderr);
    _exit(1);
  }
  if (quiet(context, message) || type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "kirmavo: %s\n", qPrintable(message));
}

}  // namespace

void installMessageHandler() {
  qInstallMessageHandler(handleMessage);
}

}  // namespace kirmavo::platform
