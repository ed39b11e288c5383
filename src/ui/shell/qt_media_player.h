// The real media player: the media back end's library is loaded, and its player made, at the
// first sound (GStreamer's own where it can play, else Qt Multimedia's).
#pragma once

#include "core/schedule/media_player.h"

#include <memory>

class MediaBackend;

class QtMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void clear() override;
    void setFileName(const QString &path) override;
    void setVolume(double volume) override;
    void play() override;
    void stop() override;
    qint64 position() const override;
    qint64 duration() const override;
    bool isPlaying() const override;

private:
    // nullptr when no back end's library can be loaded or play.
    MediaBackend *backend();

    std::unique_ptr<MediaBackend> m_backend;
    double m_volume = 1.0; // kept until the back end exists
};

std::unique_ptr<MediaPlayer> makeQtMediaPlayer();
