// The media back end behind the program's players, in a library of its own loaded at the first
// sound, so start-up neither loads the multimedia libraries nor pays for them in memory:
// GStreamer's playbin (bells_media_player_gst, Linux) or QMediaPlayer with its audio output
// (bells_media_player). A plain interface, so that nothing of Qt's meta-objects has to cross the
// library's boundary.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;
    virtual void setSource(const QString &path) = 0; // empty: no source
    virtual void setVolume(double volume) = 0; // 0.0 .. 1.0
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual qint64 position() const = 0; // ms
    virtual qint64 duration() const = 0; // ms
    virtual bool isPlaying() const = 0;
};

struct MediaBackendEvents
{
    std::function<void()> finished; // the track played to its end
    std::function<void()> failed; // the source is missing or cannot be played
};

// The name of the factory each library exports; it gives nullptr where its back end cannot play.
inline constexpr const char *kMediaBackendFactory = "bellsCreateMediaBackend";
using MediaBackendFactory = MediaBackend *(*)(const MediaBackendEvents &events);
