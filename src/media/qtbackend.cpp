// The media module: plays a file once through Qt Multimedia at full volume.
// The players live on a thread of their own, so that setting up the media
// stack (tens of milliseconds, more on a cold cache) never holds up the
// screens, and so that an audio server that does not answer holds up only
// that thread: nothing on the program's side ever waits for it for long.
#include <gst/gst.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "media/musicplayer.h"

namespace {

// How long the end of the program waits for the media thread to let its
// players go, which takes a few milliseconds when the audio server answers.
constexpr int kEndWaitMs = 400;

// Ends the process with its status, running nothing that exit() would run
// after it: static destructors of the media stack would wait for locks held
// by the media thread, which is stuck in the audio server's library.
void endWithoutTeardown(int status, void *) {
  std::fflush(nullptr);
  _exit(status);
}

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
  // Asks the thread to end once it has handled what was posted to it, and
  // waits a little for that. A thread that does not end in time is blocked
  // in the audio server's library (a server that never answers, or one that
  // is stopped): it is left behind, and the process, when it ends, ends at
  // once rather than tearing down the media stack under it.
  static void release() {
    QMutexLocker lock(&mutex_);
    if (--users_ != 0) return;
    auto *last = new QObject;
    last->moveToThread(thread_);
    QMetaObject::invokeMethod(
        last,
        [last] {
          delete last;
          QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(kEndWaitMs))) {
      delete thread_;
    } else if (!abandoned_) {
      abandoned_ = true;
      on_exit(endWithoutTeardown, nullptr);
    }
    thread_ = nullptr;
  }

 private:
  static inline QMutex mutex_;
  static inline int users_ = 0;
  static inline QThread *thread_ = nullptr;
  static inline bool abandoned_ = false;
};

// The media stack watches the system's sound devices for the player's device
// list, which the program never reads; Qt's watcher frees a device that the
// monitor still refers to whenever a device or another program's stream
// comes or goes (an invalid read, and GLib's critical messages on stderr).
// Without device providers there is nothing to watch, and the player plays
// through the default output of the audio server.
void withoutDeviceProviders() {
  static std::once_flag once;
  std::call_once(once, [] {
    gst_init(nullptr, nullptr);
    GstRegistry *registry = gst_registry_get();
    GList *providers = gst_registry_get_feature_list(registry, GST_TYPE_DEVICE_PROVIDER_FACTORY);
    for (GList *p = providers; p; p = p->next) gst_registry_remove_feature(registry, GST_PLUGIN_FEATURE(p->data));
    gst_plugin_feature_list_free(providers);
  });
}

// The length of the ID3v2 tags at the start of a track: texts and pictures
// (a cover may take hundreds of megabytes), which the program never shows.
qint64 leadingTagsLength(QFile &file) {
  qint64 at = 0;
  for (;;) {
    unsigned char h[10];
    if (!file.seek(at) || file.read(reinterpret_cast<char *>(h), 10) != 10 || std::memcmp(h, "ID3", 3) != 0) break;
    if ((h[6] | h[7] | h[8] | h[9]) & 0x80) break;  // not a tag's size
    const qint64 body = qint64(h[6]) << 21 | qint64(h[7]) << 14 | qint64(h[8]) << 7 | h[9];
    const bool footer = h[5] & 0x10;
    at += 10 + body + (footer ? 10 : 0);
  }
  return at;
}

// A track as the player reads it: the file after its leading tags. The media
// stack reads a tag whole into memory, and copies its pictures, to report
// them; the music never needs them.
class UntaggedFile final : public QIODevice {
 public:
  explicit UntaggedFile(const QString &path) : file_(path) {}
  bool open(OpenMode mode) override {
    if (!file_.open(QIODevice::ReadOnly)) return false;
    start_ = leadingTagsLength(file_);
    return file_.seek(start_) && QIODevice::open(mode | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return std::max<qint64>(file_.size() - start_, 0); }
  bool seek(qint64 at) override { return QIODevice::seek(at) && file_.seek(start_ + at); }

 protected:
  qint64 readData(char *data, qint64 most) override { return file_.read(data, most); }
  qint64 writeData(const char *, qint64) override { return -1; }

 private:
  QFile file_;
  qint64 start_ = 0;
};

// Lives on the media thread.
class Track final : public QObject {
 public:
  Track() {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { open(); });
  }

  void play(const QString &path) {
    path_ = path;
    withoutDeviceProviders();
    open();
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
    retry_.stop();
    resumeAt_.reset();
    takeDown();
  }
  std::atomic<bool> playing = false;

 private:
  // Plays from the start, or from where the audio server cut it off.
  void open() {
    takeDown();
    output_ = new QAudioOutput(this);
    output_->setVolume(1.0f);
    output_->setMuted(false);
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(output_);
    player_->setLoops(1);
    player_->setPlaybackRate(1.0);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) { failed(error); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { playing = s == QMediaPlayer::PlayingState; });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 at) {
      if (at > 0) heard_ = at;
    });
    if (resumeAt_) {
      // The seek is made once the track plays: before that it is lost.
      connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (!resumeAt_ || s != QMediaPlayer::BufferedMedia) return;
        const qint64 at = *resumeAt_;
        resumeAt_.reset();
        attempts_ = 0;
        player_->setPosition(at);
      });
    }
    source_ = std::make_unique<UntaggedFile>(path_);
    if (!source_->open(QIODevice::ReadOnly)) return;  // silence
    player_->setSourceDevice(source_.get(), QUrl::fromLocalFile(path_));
    player_->play();
  }

  // Errors end in silence; there is nobody to tell. A track that the audio
  // server cut off (it went away, or restarted) is played on from where it
  // was once a server answers again: tried again and again, each time a
  // little later, until the player is closed.
  void failed(QMediaPlayer::Error error) {
    player_->stop();
    playing = false;
    const bool cutOff = error == QMediaPlayer::ResourceError && (heard_ > 0 || resumeAt_);
    if (!cutOff) return;
    if (!resumeAt_) resumeAt_ = heard_;
    // The player reports one fault several times.
    if (!retry_.isActive()) retry_.start(std::min(250 << std::min(attempts_++, 4), 2000));
  }

  void takeDown() {
    // Without its source first: Qt's player frees what its decoder's
    // handlers use before its destructor takes the decoder down, which then
    // calls them (an invalid read).
    if (player_) {
      player_->stop();
      player_->setSource(QUrl());
    }
    delete player_;
    delete output_;
    source_.reset();
    player_ = nullptr;
    output_ = nullptr;
    playing = false;
  }

  bool audible() const {
    if (!player_ || player_->error() != QMediaPlayer::NoError || player_->playbackState() != QMediaPlayer::PlayingState)
      return false;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::LoadedMedia;
  }

  QString path_;
  QMediaPlayer *player_ = nullptr;
  QAudioOutput *output_ = nullptr;
  std::unique_ptr<QIODevice> source_;
  // How far the track was heard, and where to play on after a cut.
  qint64 heard_ = 0;
  std::optional<qint64> resumeAt_;
  int attempts_ = 0;
  QTimer retry_{this};  // a child, so that it moves to the media thread with the track
};

class ThreadedPlayer final : public kirmavo::MusicPlayer {
 public:
  explicit ThreadedPlayer(QString path) : path_(std::move(path)) {
    track_ = new Track;
    track_->moveToThread(MediaThread::acquire());
  }
  // Hands the track to the media thread to be taken down there, without
  // waiting: that thread may be stuck in an audio server that does not answer.
  ~ThreadedPlayer() override {
    QMetaObject::invokeMethod(
        track_,
        [track = track_] {
          track->stop();
          delete track;
        },
        Qt::QueuedConnection);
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

// It owns its track: a copy would hand the same one to the media thread twice.
static_assert(!std::is_copy_constructible_v<ThreadedPlayer> && !std::is_copy_assignable_v<ThreadedPlayer>);

}  // namespace

extern "C" Q_DECL_EXPORT kirmavo::MusicPlayer *kirmavo_create_player(const QString &path) {
  return new ThreadedPlayer(path);
}
