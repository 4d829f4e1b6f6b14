#include "media/musicplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kirmavo {

QString installationFolder() {
  // applicationDirPath() follows /proc/self/exe, so links are resolved.
  return QCoreApplication::applicationDirPath();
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
    // Kept until the program ends: destroying it waits for the media thread.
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
