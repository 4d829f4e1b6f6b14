#include "media/musicplayer.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>

namespace kirmavo {

QString installationFolder() {
  static const QString folder = [] {
    // The kernel's own path of the executable, links resolved, as bytes:
    // a folder name in another encoding than the locale's (an old archive
    // unpacked as it was) is still found.
    QByteArray exe(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", exe.data(), std::size_t(exe.size()));
    if (length <= 0 || length >= exe.size()) return QCoreApplication::applicationDirPath();
    exe.truncate(length);
    const QByteArray dir = exe.left(std::max<qsizetype>(exe.lastIndexOf('/'), 1));
    const QString decoded = QFile::decodeName(dir);
    if (QFile::encodeName(decoded) == dir) return decoded;
    // A name that the locale's encoding cannot spell: the folder is reached
    // through a descriptor held open for the program's life.
    const int fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return QCoreApplication::applicationDirPath();
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
  }();
  return folder;
}

namespace {

KirmavoCreatePlayer *mediaModule() {
  static KirmavoCreatePlayer *create = [] {
    QLibrary module(QDir(installationFolder()).filePath(QStringLiteral("kirmavo-media")));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    return reinterpret_cast<KirmavoCreatePlayer *>(module.resolve("kirmavo_create_player"));
  }();
  return create;
}

// Holds the settings until the music starts, then hands over to the module.
class DeferredPlayer final : public MusicPlayer {
 public:
  explicit DeferredPlayer(QString path) : path_(std::move(path)) {}

  void start() override {
    if (closed_ || backend_) return;
    const QFileInfo file(path_);
    if (!file.isFile() || !file.isReadable() || file.size() == 0) return;  // silence
    if (KirmavoCreatePlayer *create = mediaModule()) backend_.reset(create(path_));
    if (backend_) backend_->start();
  }
  void close() override {
    closed_ = true;
    // Kept until the program ends, when it is taken down on the media thread.
    if (backend_) backend_->close();
  }
  bool isPlaying() const override { return backend_ && backend_->isPlaying(); }

 private:
  QString path_;
  bool closed_ = false;
  std::unique_ptr<MusicPlayer> backend_;
};

}  // namespace

PlayerFactory qtPlayerFactory() {
  return [](const QString &file) -> std::unique_ptr<MusicPlayer> {
    return std::make_unique<DeferredPlayer>(QDir(installationFolder()).filePath(file));
  };
}

}  // namespace kirmavo
