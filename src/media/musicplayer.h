// Background music: a track that starts by itself, plays once at full volume,
// shows nothing and reports nothing; the program only ever closes it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace kirmavo {

class MusicPlayer {
 public:
  MusicPlayer() = default;
  // A player owns what plays its track; copies would share it.
  MusicPlayer(const MusicPlayer &) = delete;
  MusicPlayer &operator=(const MusicPlayer &) = delete;
  virtual ~MusicPlayer() = default;
  // Begins playing; called once the screen's first frame is on the display,
  // so that opening the audio device never delays it.
  virtual void start() = 0;
  // Stops the music at once for good: nothing reopens a closed player.
  virtual void close() = 0;
  virtual bool isPlaying() const = 0;
};

using PlayerFactory = std::function<std::unique_ptr<MusicPlayer>(const QString &file)>;

// The folder that holds the executable (links resolved), whatever the
// encoding of its name; the music files and the media module are looked up
// there.
QString installationFolder();

// Players that play through Qt Multimedia. The media stack lives in a module
// beside the executable that is loaded only when the first track starts, so
// the first frame never waits for it. A missing module, a missing,
// unreadable or undecodable file, or no audio output at all, gives silence
// and no message. Ending the program never waits for the audio server.
PlayerFactory qtPlayerFactory();

}  // namespace kirmavo

// The media module's one entry point.
extern "C" using KirmavoCreatePlayer = kirmavo::MusicPlayer * (const QString &path);
