// The real media player: the media back end's library is loaded, and its player made, at the
// first sound.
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
    // nullptr when the back end's library cannot be loaded.
    MediaBackend *backend();

    std::unique_ptr<MediaBackend> m_backend;
    double m_volume = 1.0; // kept until the back end exists
};

std::unique_ptr<MediaPlayer> makeQtMediaPlayer();
