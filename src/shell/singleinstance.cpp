#include "shell/singleinstance.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace kirmavo {

namespace {

const QString kConnectionName = QStringLiteral("kirmavo-session");

QString sessionBusAddress() {
  QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (address.isEmpty()) {
    // Where a desktop session's bus lives when nobody exported its address.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &st) == 0 && S_ISSOCK(st.st_mode))
      address = QStringLiteral("unix:path=") + QString::fromLocal8Bit(runtime) + QStringLiteral("/bus");
  }
  // "autolaunch:" would start a bus daemon of its own.
  if (address.contains(QLatin1String("autolaunch:"))) return {};
  return address;
}

}  // namespace

SingleInstance::SingleInstance() : address_(sessionBusAddress()) {
  // An address that reaches nothing: with none, the bus library would
  // launch a bus.
  if (address_.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool SingleInstance::claim() {
  if (address_.isEmpty()) return true;
  QDBusConnection bus = QDBusConnection::connectToBus(address_, kConnectionName);
  if (!bus.isConnected() || !bus.interface()) return true;
  // Ready to answer before the name points here.
  bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportScriptableSlots);
  const QString name = QLatin1String(kServiceName);
  // A start that is just ending may still hold the name for a moment.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto taken = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!taken.isValid() || taken.value() == QDBusConnectionInterface::ServiceRegistered) return true;
    const QDBusMessage answer = bus.call(
        QDBusMessage::createMethodCall(name, QStringLiteral("/"), name, QStringLiteral("Activate")), QDBus::Block,
        5000);
    if (answer.type() == QDBusMessage::ReplyMessage) return false;
  }
  return true;
}

void SingleInstance::Activate() {
  emit activationRequested();
}

}  // namespace kirmavo
