// The media module: plays a file once through Qt Multimedia at full volume.
// The players live on a thread of their own, so that setting up the media
// stack (tens of milliseconds, more on a cold cache) never holds up the
// screens.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>

#include "media/musicplayer.h"

namespace {

// One thread for every player, started with the first and stopped with the last.
class MediaThread {
 public:
  static QThread *acquire() {
    QMutexLocker lock(&mutex_);
    if (users_++ == 0) {
      thread_ = new QThread;
      thread_->setObjectName(QStringLiteral("kirmavo-media"));
      thread_->start();
    }
    return thread_;
  }
  static void release() {
    QMutexLocker lock(&mutex_);
    if (--users_ == 0) {
      thread_->quit();
      thread_->wait();
      delete thread_;
      thread_ = nullptr;
    }
  }

 private:
  static inline QMutex mutex_;
  static inline int users_ = 0;
  static inline QThread *thread_ = nullptr;
};

// Lives on the media thread.
class Track final : public QObject {
 public:
  void play(const QString &path) {
    output_ = new QAudioOutput(this);
    output_->setVolume(1.0f);
    output_->setMuted(false);
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(output_);
    player_->setLoops(1);
    player_->setPlaybackRate(1.0);
    // Errors end in silence; there is nobody to tell.
    connect(player_, &QMediaPlayer::errorOccurred, player_, &QMediaPlayer::stop);
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { playing = s == QMediaPlayer::PlayingState; });
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
  }
  // Pausing stops the sound at once; taking the pipeline down takes several
  // milliseconds, so it waits until the next screen is on the display.
  // A player that is not playing a track it could read (finished, stopped by
  // an error, an unreadable file) has nothing to silence, and pausing it
  // would start its pipeline again.
  void silence() {
    if (!audible()) return stop();
    player_->pause();
    playing = false;
    QTimer::singleShot(500, this, [this] { stop(); });
  }
  void stop() {
    if (player_) player_->stop();
    delete player_;
    delete output_;
    player_ = nullptr;
    output_ = nullptr;
    playing = false;
  }
  std::atomic<bool> playing = false;

 private:
  bool audible() const {
    if (!player_ || player_->error() != QMediaPlayer::NoError ||
        player_->playbackState() != QMediaPlayer::PlayingState)
      return false;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::LoadedMedia;
  }

  QMediaPlayer *player_ = nullptr;
  QAudioOutput *output_ = nullptr;
};

class ThreadedPlayer final : public kirmavo::MusicPlayer {
 public:
  explicit ThreadedPlayer(QString path) : path_(std::move(path)) {
    track_ = new Track;
    track_->moveToThread(MediaThread::acquire());
  }
  ~ThreadedPlayer() override {
    Track *track = track_;
    QMetaObject::invokeMethod(
        track,
        [track] {
          track->stop();
          delete track;
        },
        Qt::BlockingQueuedConnection);
    MediaThread::release();
  }

  void start() override {
    QMetaObject::invokeMethod(
        track_, [t = track_, p = path_] { t->play(p); }, Qt::QueuedConnection);
  }
  // Does not wait for the media thread, which silences the music as soon as
  // it gets this.
  void close() override {
    closed_ = true;
    QMetaObject::invokeMethod(
        track_, [t = track_] { t->silence(); }, Qt::QueuedConnection);
  }
  bool isPlaying() const override { return !closed_ && track_->playing; }

 private:
  QString path_;
  bool closed_ = false;
  Track *track_;
};

}  // namespace

extern "C" Q_DECL_EXPORT kirmavo::MusicPlayer *kirmavo_create_player(const QString &path) {
  return new ThreadedPlayer(path);
}
