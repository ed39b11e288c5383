// The library with the GStreamer media back end (Linux): one playbin per player, playing to the
// system's audio sink. playbin, not playbin3: Debian 12's playbin3 (GStreamer 1.22) costs a third
// more processor and three times the wake-ups of a bare decode with its queues, playbin no more
// than the decode itself. Nothing is polled: the end of a track and a failure come as messages on
// the pipeline's bus, handed over to the program's thread; the position is asked only when the
// program asks for it.
#include "ui/shell/media_backend.h"

#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <atomic>
#include <gst/gst.h>

namespace {

// playbin's flags: audio only (a track's cover picture makes no video window) with its own
// volume.
constexpr int kPlayAudio = 0x2;
constexpr int kPlaySoftVolume = 0x10;

bool gstreamerStarted()
{
    static const bool started = gst_init_check(nullptr, nullptr, nullptr);
    return started;
}

class GstMediaBackend : public MediaBackend
{
public:
    GstMediaBackend(const MediaBackendEvents &events, GstElement *playbin)
        : m_events(events), m_playbin(playbin)
    {
        g_object_set(m_playbin, "flags", kPlayAudio | kPlaySoftVolume, nullptr);
        GstBus *bus = gst_element_get_bus(m_playbin);
        gst_bus_set_sync_handler(bus, &GstMediaBackend::onMessage, this, nullptr);
        gst_object_unref(bus);
    }
    ~GstMediaBackend() override
    {
        GstBus *bus = gst_element_get_bus(m_playbin);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        gst_object_unref(m_playbin);
        // Messages handed over but not yet delivered go with m_receiver.
    }

    void setSource(const QString &path) override
    {
        stop();
        m_hasSource = !path.isEmpty();
        const QByteArray uri = m_hasSource ? QUrl::fromLocalFile(path).toEncoded() : QByteArray();
        g_object_set(m_playbin, "uri", m_hasSource ? uri.constData() : nullptr, nullptr);
    }
    void setVolume(double volume) override
    {
        g_object_set(m_playbin, "volume", qBound(0.0, volume, 1.0), nullptr);
    }
    void play() override
    {
        ++m_track;
        m_playing = m_hasSource
            && gst_element_set_state(m_playbin, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
        if (!m_playing) // as for a file that fails while it opens: after this call returns
            QMetaObject::invokeMethod(
                &m_receiver,
                [this, track = m_track.load()] {
                    if (track == m_track)
                        m_events.failed();
                },
                Qt::QueuedConnection);
    }
    void stop() override
    {
        ++m_track; // what the stopped track still tells is not told
        m_playing = false;
        gst_element_set_state(m_playbin, GST_STATE_NULL); // the audio device let go
    }
    qint64 position() const override { return asked(gst_element_query_position); }
    qint64 duration() const override { return asked(gst_element_query_duration); }
    bool isPlaying() const override { return m_playing; }

private:
    enum class Outcome { Ended, Failed };

    // Called on GStreamer's threads for every message; the bus keeps none (no queue grows).
    static GstBusSyncReply onMessage(GstBus *, GstMessage *message, gpointer data)
    {
        auto *self = static_cast<GstMediaBackend *>(data);
        if (GST_MESSAGE_SRC(message) == GST_OBJECT(self->m_playbin)
            && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS)
            self->handOver(self->m_track.load(), Outcome::Ended);
        else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            self->handOver(self->m_track.load(), Outcome::Failed);
        return GST_BUS_DROP;
    }

    void handOver(int track, Outcome outcome)
    {
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, track, outcome] {
                if (track != m_track || !m_playing)
                    return; // a track since stopped or replaced, or told of already
                stop();
                if (outcome == Outcome::Ended)
                    m_events.finished();
                else
                    m_events.failed();
            },
            Qt::QueuedConnection);
    }

    qint64 asked(gboolean (*query)(GstElement *, GstFormat, gint64 *)) const
    {
        gint64 nanoseconds = 0;
        return query(m_playbin, GST_FORMAT_TIME, &nanoseconds) && nanoseconds > 0
            ? nanoseconds / GST_MSECOND
            : 0;
    }

    MediaBackendEvents m_events;
    GstElement *m_playbin;
    QObject m_receiver; // the program's thread, for what the bus tells
    std::atomic<int> m_track = 0; // counts play and stop: a message of an older track is ignored
    bool m_hasSource = false;
    bool m_playing = false;
};

} // namespace

// nullptr where GStreamer or its playbin is missing: the program then takes Qt Multimedia.
extern "C" Q_DECL_EXPORT MediaBackend *bellsCreateMediaBackend(const MediaBackendEvents &events)
{
    if (!gstreamerStarted())
        return nullptr;
    GstElement *playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        return nullptr;
    return new GstMediaBackend(events, GST_ELEMENT(gst_object_ref_sink(playbin)));
}
