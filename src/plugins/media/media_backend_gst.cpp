// The library with the GStreamer media back end (Linux): per player one pipeline that decodes a
// file and plays it to the system's audio sink, uridecodebin ! audioconvert ! audioresample !
// volume ! autoaudiosink, no more than a bare decode costs. Nothing is polled: the end of a track
// and a failure come as messages on the pipeline's bus, handed over to the program's thread; the
// position is asked only when the program asks for it.
// Not playbin: measured on Debian 12 (GStreamer 1.22), playbin's output queue adds a thread that
// wakes 30 times a second and costs a third more than the decode; playbin3 costs more still.
#include "ui/shell/media_backend.h"

#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <gst/gst.h>
#include <iterator>

namespace {

bool gstreamerStarted()
{
    static const bool started = gst_init_check(nullptr, nullptr, nullptr);
    return started;
}

class GstMediaBackend : public MediaBackend
{
public:
    GstMediaBackend(const MediaBackendEvents &events, GstElement *pipeline, GstElement *source,
                    GstElement *volume)
        : m_events(events), m_pipeline(pipeline), m_source(source), m_volume(volume)
    {
        GstBus *bus = gst_element_get_bus(m_pipeline);
        gst_bus_set_sync_handler(bus, &GstMediaBackend::onMessage, this, nullptr);
        gst_object_unref(bus);
    }
    ~GstMediaBackend() override
    {
        GstBus *bus = gst_element_get_bus(m_pipeline);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
        // Messages handed over but not yet delivered go with m_receiver.
    }

    void setSource(const QString &path) override
    {
        stop();
        m_hasSource = !path.isEmpty();
        const QByteArray uri = m_hasSource ? QUrl::fromLocalFile(path).toEncoded() : QByteArray();
        g_object_set(m_source, "uri", m_hasSource ? uri.constData() : nullptr, nullptr);
    }
    void setVolume(double volume) override
    {
        g_object_set(m_volume, "volume", qBound(0.0, volume, 1.0), nullptr);
    }
    void play() override
    {
        ++m_track;
        m_playing = m_hasSource
            && gst_element_set_state(m_pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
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
        gst_element_set_state(m_pipeline, GST_STATE_NULL); // the audio device let go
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
        if (GST_MESSAGE_SRC(message) == GST_OBJECT(self->m_pipeline)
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
        return query(m_pipeline, GST_FORMAT_TIME, &nanoseconds) && nanoseconds > 0
            ? nanoseconds / GST_MSECOND
            : 0;
    }

    MediaBackendEvents m_events;
    GstElement *m_pipeline; // the pipeline, which owns the two below
    GstElement *m_source;
    GstElement *m_volume;
    QObject m_receiver; // the program's thread, for what the bus tells
    std::atomic<int> m_track = 0; // counts play and stop: a message of an older track is ignored
    bool m_hasSource = false;
    bool m_playing = false;
};

// The decoder's audio stream to the converter; a track's other streams (a cover picture) are
// left unplayed.
void linkAudio(GstElement *, GstPad *pad, gpointer converter)
{
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const bool audio = caps && gst_caps_get_size(caps) > 0
        && g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "audio/");
    if (caps)
        gst_caps_unref(caps);
    GstPad *input = gst_element_get_static_pad(GST_ELEMENT(converter), "sink");
    if (audio && !gst_pad_is_linked(input))
        gst_pad_link(pad, input);
    gst_object_unref(input);
}

} // namespace

// nullptr where GStreamer or one of its elements is missing: the program then takes Qt
// Multimedia.
extern "C" Q_DECL_EXPORT MediaBackend *bellsCreateMediaBackend(const MediaBackendEvents &events)
{
    if (!gstreamerStarted())
        return nullptr;
    const char *names[]
        = { "uridecodebin", "audioconvert", "audioresample", "volume", "autoaudiosink" };
    GstElement *elements[5] = {};
    for (int i = 0; i < 5; ++i)
        elements[i] = gst_element_factory_make(names[i], nullptr);
    if (std::find(std::begin(elements), std::end(elements), nullptr) != std::end(elements)) {
        for (GstElement *made : elements) {
            if (made)
                gst_object_unref(gst_object_ref_sink(made));
        }
        return nullptr;
    }
    GstElement *pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(pipeline), elements[0], elements[1], elements[2], elements[3],
                     elements[4], nullptr);
    gst_element_link_many(elements[1], elements[2], elements[3], elements[4], nullptr);
    g_signal_connect(elements[0], "pad-added", G_CALLBACK(linkAudio), elements[1]);
    return new GstMediaBackend(events, GST_ELEMENT(gst_object_ref_sink(pipeline)), elements[0],
                               elements[3]);
}
