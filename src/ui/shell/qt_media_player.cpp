#include "ui/shell/qt_media_player.h"

#include "core/common/program_library.h"
#include "ui/shell/media_backend.h"

#include <QLibrary>

namespace {

MediaBackendFactory backendFactory()
{
    static const MediaBackendFactory found = [] {
        QLibrary *library
            = loadFirstLibrary(programLibraryCandidates(QStringLiteral("bells_media_player")));
        return library ? reinterpret_cast<MediaBackendFactory>(
                   library->resolve(kMediaBackendFactory))
                       : nullptr;
    }();
    return found;
}

} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent) : MediaPlayer(parent) { }

QtMediaPlayer::~QtMediaPlayer() = default;

MediaBackend *QtMediaPlayer::backend()
{
    if (!m_backend) {
        const MediaBackendFactory make = backendFactory();
        if (!make)
            return nullptr;
        m_backend.reset(make({ [this] { Q_EMIT finished(); }, [this] { Q_EMIT failed(); } }));
        m_backend->setVolume(m_volume);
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
