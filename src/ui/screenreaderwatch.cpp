#include "ui/screenreaderwatch.h"

#include <QtCore/private/qobject_p_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include "ui/accessible.h"

namespace kirmavo::ui {

namespace {

const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");
// The name Qt's bridge gives its connection to the accessibility bus.
const QString kBridgeConnection = QStringLiteral("a11y");

// Qt's bridge learns whether to connect from one object that reads the
// flags when the launcher appears on the session bus, and that tells the
// bridge through a signal. Asked to read them again, it connects the bridge
// to the accessibility bus as it would have at the start.
void askBridgeToReadFlagsAgain() {
  QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
  auto *bridge = integration ? dynamic_cast<QObject *>(integration->accessibility()) : nullptr;
  if (!bridge) return;
  QObjectPrivate::ConnectionData *connections = QObjectPrivate::get(bridge)->connections.loadRelaxed();
  for (auto *c = connections ? connections->senders : nullptr; c; c = c->next)
    if (c->sender && c->sender->metaObject()->indexOfSlot("serviceRegistered()") >= 0)
      QMetaObject::invokeMethod(c->sender, "serviceRegistered", Qt::QueuedConnection);
}

bool anyFlagOn(const QVariantMap &properties) {
  return properties.value(QStringLiteral("IsEnabled")).toBool() ||
         properties.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

QVariantMap propertiesOf(const QVariant &argument) {
  QVariantMap map;
  if (argument.canConvert<QDBusArgument>())
    argument.value<QDBusArgument>() >> map;
  else
    map = argument.toMap();
  for (QVariant &v : map)
    if (v.canConvert<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
  return map;
}

// The bridge's activation, as Qt announces it, to the watch.
class OnActivation final : public QAccessible::ActivationObserver {
 public:
  explicit OnActivation(std::function<void()> activated) : activated_(std::move(activated)) {}
  void accessibilityActiveChanged(bool active) override {
    if (active) activated_();
  }

 private:
  std::function<void()> activated_;
};

}  // namespace

bool followsFocus(const QStringList &events) {
  // A listener takes every event whose name its own begins, by whole parts.
  static const QStringList focusEvents = {QStringLiteral("Focus:"), QStringLiteral("Object:StateChanged:Focused")};
  for (const QString &event : events)
    for (const QString &focus : focusEvents)
      if (focus.startsWith(event) && (event.isEmpty() || event.endsWith(QLatin1Char(':')) || event == focus))
        return true;
  return false;
}

void ScreenReaderWatch::start() {
  auto *watch = new ScreenReaderWatch(QCoreApplication::instance());
  QMetaObject::invokeMethod(watch, &ScreenReaderWatch::watch, Qt::QueuedConnection);
}

ScreenReaderWatch::ScreenReaderWatch(QObject *parent) : QObject(parent) {}

void ScreenReaderWatch::watch() {
  static OnActivation observer(
      [this] { QMetaObject::invokeMethod(this, &ScreenReaderWatch::bridgeActive, Qt::QueuedConnection); });
  QAccessible::installActivationObserver(&observer);
  QDBusConnection session = QDBusConnection::sessionBus();
  if (session.isConnected()) {
    auto *launcher = new QDBusServiceWatcher(kLauncher, session, QDBusServiceWatcher::WatchForRegistration, this);
    connect(launcher, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReaderWatch::launcherAppeared);
    session.connect(kLauncher, kLauncherPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(flagsChanged(QDBusMessage)));
    askFlags();
  }
  if (QAccessible::isActive()) bridgeActive();
}

void ScreenReaderWatch::launcherAppeared() {
  askFlags();
}

void ScreenReaderWatch::askFlags() {
  if (QAccessible::isActive()) return;  // the bridge is on, for good
  QDBusMessage get = QDBusMessage::createMethodCall(kLauncher, kLauncherPath, kProperties, QStringLiteral("GetAll"));
  get << kStatus;
  // Asked only if it runs: the session bus would otherwise start the
  // accessibility bus for us, on a desktop where nobody asked for it, and
  // leave it running after we end.
  get.setAutoStartService(false);
  QDBusConnection::sessionBus().callWithCallback(get, this, SLOT(flagsRead(QDBusMessage)));
}

void ScreenReaderWatch::flagsRead(const QDBusMessage &reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
  if (anyFlagOn(propertiesOf(reply.arguments().front())) && !QAccessible::isActive() && !std::exchange(kicked_, true))
    askBridgeToReadFlagsAgain();
}

void ScreenReaderWatch::flagsChanged(const QDBusMessage &message) {
  const QVariantList args = message.arguments();
  if (args.size() < 2 || args.front().toString() != kStatus) return;
  kicked_ = false;  // a flag that turns on again is news again
  if (anyFlagOn(propertiesOf(args.at(1))) && !QAccessible::isActive()) {
    kicked_ = true;
    askBridgeToReadFlagsAgain();
  }
}

void ScreenReaderWatch::bridgeActive() {
  if (std::exchange(watchingRegistry_, true)) return;
  QDBusConnection bus(kBridgeConnection);
  for (const char *signal : {"EventListenerRegistered", "EventListenerDeregistered"})
    bus.connect(kRegistry, kRegistryPath, kRegistry, QLatin1String(signal), this, SLOT(listenersChanged(QDBusMessage)));
  askListeners();
}

void ScreenReaderWatch::listenersChanged(const QDBusMessage &) {
  askListeners();
}

void ScreenReaderWatch::askListeners() {
  QDBusConnection bus(kBridgeConnection);
  bus.callWithCallback(
      QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry, QStringLiteral("GetRegisteredEvents")), this,
      SLOT(listenersRead(QDBusMessage)));
}

void ScreenReaderWatch::listenersRead(const QDBusMessage &reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
  // One (client, event) pair a listener; a newer registry adds the
  // properties it wants, ignored here.
  const QDBusArgument list = reply.arguments().front().value<QDBusArgument>();
  const QString self = QDBusConnection(kBridgeConnection).baseService();
  QStringList events;
  list.beginArray();
  while (!list.atEnd()) {
    QString client, event;
    list.beginStructure();
    list >> client >> event;
    list.endStructure();
    if (client != self) events << event;
  }
  list.endArray();
  screenReaderRunning(followsFocus(events));
}

}  // namespace kirmavo::ui
