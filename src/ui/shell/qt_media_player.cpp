#include "ui/shell/qt_media_player.h"

#include "core/common/program_library.h"
#include "ui/shell/media_backend.h"

#include <QHash>
#include <QLibrary>

namespace {

// The back ends' libraries in the order they are tried: GStreamer's own where it was built
// (Linux), then Qt Multimedia's, which also stands in where GStreamer lacks its elements.
// BELLS_MEDIA_BACKEND=qt or =gstreamer takes that one alone.
QStringList backendLibraries()
{
    const QString gstreamer = QStringLiteral("bells_media_player_gst");
    const QString qt = QStringLiteral("bells_media_player");
    const QByteArray asked = qgetenv("BELLS_MEDIA_BACKEND");
    if (asked == "qt")
        return { qt };
    if (asked == "gstreamer")
        return { gstreamer };
    return { gstreamer, qt };
}

// The factory a back end's library exports; nullptr when the library is not there. Each library
// is looked for once.
MediaBackendFactory factoryIn(const QString &library)
{
    static QHash<QString, MediaBackendFactory> found;
    if (!found.contains(library)) {
        QLibrary *loaded = loadFirstLibrary(programLibraryCandidates(library));
        found.insert(
            library,
            loaded ? reinterpret_cast<MediaBackendFactory>(loaded->resolve(kMediaBackendFactory))
                   : nullptr);
    }
    return found.value(library);
}

} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent) : MediaPlayer(parent) { }

QtMediaPlayer::~QtMediaPlayer() = default;

MediaBackend *QtMediaPlayer::backend()
{
    if (m_backend)
        return m_backend.get();
    const MediaBackendEvents events { [this] { Q_EMIT finished(); }, [this] { Q_EMIT failed(); } };
    for (const QString &library : backendLibraries()) {
        if (const MediaBackendFactory make = factoryIn(library))
            m_backend.reset(make(events));
        if (m_backend) {
            m_backend->setVolume(m_volume);
            break;
        }
    }
    return m_backend.get();
}

void QtMediaPlayer::clear()
{
    if (!m_backend)
        return; // nothing was ever played
    m_backend->stop();
    m_backend->setSource(QString());
}

void QtMediaPlayer::setFileName(const QString &path)
{
    if (MediaBackend *player = backend())
        player->setSource(path);
}

void QtMediaPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_backend)
        m_backend->setVolume(volume);
}

void QtMediaPlayer::play()
{
    if (MediaBackend *player = backend())
        player->play();
    else // no sound can be played at all: as for a file that cannot be, after this call returns
        QMetaObject::invokeMethod(this, &MediaPlayer::failed, Qt::QueuedConnection);
}

void QtMediaPlayer::stop()
{
    if (m_backend)
        m_backend->stop();
}

qint64 QtMediaPlayer::position() const
{
    return m_backend ? m_backend->position() : 0;
}

qint64 QtMediaPlayer::duration() const
{
    return m_backend ? m_backend->duration() : 0;
}

bool QtMediaPlayer::isPlaying() const
{
    return m_backend && m_backend->isPlaying();
}

std::unique_ptr<MediaPlayer> makeQtMediaPlayer()
{
    return std::make_unique<QtMediaPlayer>();
}
