// The library with the media back end: QMediaPlayer and QAudioOutput.
#include "ui/shell/media_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Plays through QMediaPlayer into its own QAudioOutput; the end of a track and any error reach the
// caller only through the two callbacks copied from events.
class QtMediaBackend : public MediaBackend
{
public:
    explicit QtMediaBackend(const MediaBackendEvents &events)
    {
        m_player.setAudioOutput(&m_output);
        // The player is the connection's context, so the callbacks run on its thread and stop with
        // it; of all status changes only EndOfMedia counts as finished.
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [finished = events.finished](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 finished();
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [failed = events.failed](QMediaPlayer::Error error) {
                             if (error != QMediaPlayer::NoError)
                                 failed();
                         });
    }
    ~QtMediaBackend() override
    {
        // The player's signals may still run the callbacks while it stops; they must not.
        QObject::disconnect(&m_player, nullptr, nullptr, nullptr);
    }

    void setSource(const QString &path) override
    {
        // An empty path gives an empty QUrl, which clears the player's source instead of naming a
        // file.
        m_player.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    // Passed on as a float; QAudioOutput reads 0.0 as silent and 1.0 as full.
    void setVolume(double volume) override { m_output.setVolume(static_cast<float>(volume)); }
    void play() override { m_player.play(); }
    void stop() override { m_player.stop(); }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    // Paused or stopped both give false: only PlayingState counts.
    bool isPlaying() const override
    {
        return m_player.playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QAudioOutput m_output; // before the player, which refers to it until its end
    QMediaPlayer m_player;
};

} // namespace

// Each call makes a new back end owned by the caller; this one never returns nullptr.
extern "C" Q_DECL_EXPORT MediaBackend *bellsCreateMediaBackend(const MediaBackendEvents &events)
{
    return new QtMediaBackend(events);
}
