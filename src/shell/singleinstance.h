// One presentation per desktop session: the first start takes a well-known
// name on the session bus; a later start asks it to come to the front.
#pragma once

#include <QObject>
#include <QString>
#include <thread>

class QDBusConnection;

namespace kirmavo {

class SingleInstance : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "ru.tarvel.Kirmavo")

 public:
  static constexpr const char *kServiceName = "ru.tarvel.Kirmavo";

  // Finds the session bus before the application object exists and starts
  // taking the name in the background, while the display is opened. Without
  // a bus, keeps every part of the program (Qt's accessibility bridge too)
  // from launching one: a bus is never started for the program.
  SingleInstance();
  ~SingleInstance() override;

  // Waits for the name; when another start holds it, asks that one to come
  // to the front. False when the other one has answered: this start is not
  // needed. Without a session bus, when the bus fails, or when the other one
  // does not answer within a second (it says so on stderr), true.
  bool claim();

 public Q_SLOTS:
  // Called over the bus by a later start.
  Q_SCRIPTABLE void Activate();

 Q_SIGNALS:
  void activationRequested();

 private:
  enum class Owner { Nobody, Us, Another };
  Owner takeName();
  static Owner requestName(QDBusConnection &bus);

  QString address_;  // empty without a session bus
  std::thread taking_;
  Owner owner_ = Owner::Nobody;
};

}  // namespace kirmavo
