// The link to the school server: the TCP handshake that yields the HTTP port and credentials,
// the download of the scheme list it leads to, and the link timer that repeats it. It tells what
// it learnt by its signals; the windows show it.
#pragma once

#include "core/server/link_status.h"
#include "core/server/list_watch.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>

class QTcpSocket;
class QTimer;

class ServerLink : public QObject
{
    Q_OBJECT
public:
    explicit ServerLink(QObject *parent);

    QTcpSocket *IdTCPClient1;
    QTimer *Timer1; // reply poll, 200 ms
    QTimer *Timer2; // link timer: 10 s after a failed connection, 25 min after a good one
    QTimer *listPoll; // once a minute after a good refresh: has the server's list changed?

    void ServerConekt();
    void soobsen(const QByteArray &line);
    void TCPDis();
    void Timer1Timer();
    void Timer2Timer();
    // Asks for the list conditionally; a new one starts the full refresh at once.
    void pollList();

    LinkState state() const { return m_state; }
    QDateTime schedulesFrom() const { return m_schedulesFrom; } // when the cache was refreshed
    void setState(LinkState state);
    void setSchedulesFrom(const QDateTime &when);

Q_SIGNALS:
    void stateChanged();
    // No list came from the server: why, for the strip of a computer without cached schedules.
    void noServerList(const QString &text);
    // The link failed, for the journal, and came back after a failure.
    void wentDown(LinkState state, const QDateTime &schedulesFrom);
    void cameBack();
    // A refresh's downloads, in this order: the school calendar (empty when the server has
    // none), the policy, the scheme list, and the server clock's offset from this computer's.
    void calendarDownloaded(const QString &content);
    // The school's policy.ini, after the calendar; empty when the server has none.
    void policyDownloaded(const QString &content);
    void listDownloaded(const QString &content);
    void clockOffsetMeasured(qint64 offsetMs);
    // The link timer is about to refresh: the scheme in force is to be noted now.
    void refreshDue();
    // A refresh has begun (the handshake is sent), and one has brought the list and the calendar
    // (and, through listDownloaded, every scheme).
    void refreshStarting();
    void refreshed();

private:
    void exchangeFailed();
    // A line in the journal when the link fails, and when it is back.
    void journalLinkChange();

    ListWatch m_listWatch;
    QByteArray m_reply; // the pieces of the reply that have arrived so far
    QElapsedTimer m_replyWait; // since the request was sent
    LinkState m_state = LinkState::Local;
    QDateTime m_schedulesFrom;
    bool m_journaledDown = false; // the journal says the link is down
};
