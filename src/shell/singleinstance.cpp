#include "shell/singleinstance.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace kirmavo {

namespace {

const QString kConnectionName = QStringLiteral("kirmavo-session");
// How long a later start waits for the running one to answer.
constexpr int kAnswerWithinMs = 1000;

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
  if (address_.isEmpty())
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  else
    taking_ = std::thread([this] { owner_ = takeName(); });
}

SingleInstance::~SingleInstance() {
  if (taking_.joinable()) taking_.join();
}

SingleInstance::Owner SingleInstance::takeName() {
  QDBusConnection bus = QDBusConnection::connectToBus(address_, kConnectionName);
  if (!bus.isConnected()) return Owner::Nobody;
  // Ready to answer before the name points here.
  bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportScriptableSlots);
  return requestName(bus);
}

bool SingleInstance::claim() {
  if (taking_.joinable()) taking_.join();
  if (owner_ != Owner::Another) return true;
  QDBusConnection bus(kConnectionName);
  const QString name = QLatin1String(kServiceName);
  // A start that is just ending may still hold the name for a moment; one
  // that does not answer at all (stopped, hung) is not waited for long.
  QElapsedTimer waited;
  waited.start();
  while (true) {
    const int left = kAnswerWithinMs - int(waited.elapsed());
    if (left <= 0) break;
    const QDBusMessage answer =
        bus.call(QDBusMessage::createMethodCall(name, QStringLiteral("/"), name, QStringLiteral("Activate")),
                 QDBus::Block, left);
    if (answer.type() == QDBusMessage::ReplyMessage) return false;
    if ((owner_ = requestName(bus)) != Owner::Another) return true;
    QThread::msleep(10);
  }
  std::fprintf(stderr, "kirmavo: the running presentation does not answer; starting another one\n");
  std::fflush(stderr);
  return true;
}

SingleInstance::Owner SingleInstance::requestName(QDBusConnection &bus) {
  constexpr uint kDoNotQueue = 4, kPrimaryOwner = 1, kAlreadyOwner = 4;
  QDBusMessage request =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
  request << QString::fromLatin1(kServiceName) << kDoNotQueue;
  const QDBusMessage reply = bus.call(request, QDBus::Block);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return Owner::Nobody;
  const uint result = reply.arguments().constFirst().toUInt();
  return result == kPrimaryOwner || result == kAlreadyOwner ? Owner::Us : Owner::Another;
}

void SingleInstance::Activate() {
  emit activationRequested();
}

}  // namespace kirmavo
