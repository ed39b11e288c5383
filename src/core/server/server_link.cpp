#include "core/server/server_link.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/server/handshake_reply.h"
#include "core/server/http_fetch.h"
#include "core/server/ip_address.h"
#include "core/server/refresh_budget.h"
#include "core/server/school_clock.h"
#include "core/server/school_policy.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kConnectTimeoutMs = 400;
constexpr int kReplyPollMs = 200;
constexpr int kRetryMs = 10 * 1000;
constexpr int kRefreshMs = 25 * 60 * 1000;
constexpr int kListPollMs = 60 * 1000;
// A reply is one short line; a server that sends more cannot make the program hold it all.
constexpr qint64 kReplyBufferBytes = 64 * 1024;
// The pieces of one reply are joined for at most this long after the request.
constexpr int kReplyWaitMs = 2000;
constexpr qsizetype kReplyFields = 11;
const QByteArray kReplyStart = QByteArrayLiteral("conec");

// Text that cannot be, or begin, a reply is ignored, as the server may send other lines.
bool mayBeReply(const QByteArray &text)
{
    return text.size() >= kReplyStart.size() ? text.startsWith(kReplyStart)
                                             : kReplyStart.startsWith(text);
}

} // namespace

ServerLink::ServerLink(QObject *parent)
    : QObject(parent), IdTCPClient1(new QTcpSocket(this)), Timer1(new QTimer(this)),
      Timer2(new QTimer(this)), listPoll(new QTimer(this))
{
    IdTCPClient1->setObjectName(QStringLiteral("IdTCPClient1"));
    IdTCPClient1->setReadBufferSize(kReplyBufferBytes);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kReplyPollMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &QTimer::timeout, this, &ServerLink::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &ServerLink::Timer2Timer);
    listPoll->setObjectName(QStringLiteral("listPoll"));
    listPoll->setInterval(kListPollMs);
    connect(listPoll, &QTimer::timeout, this, &ServerLink::pollList);
}

void ServerLink::setState(LinkState state)
{
    m_state = state;
    journalLinkChange();
    Q_EMIT stateChanged();
}

void ServerLink::journalLinkChange()
{
    const bool down = m_state == LinkState::NoServerData || m_state == LinkState::NoConnection
        || m_state == LinkState::NoList;
    if (down && !m_journaledDown)
        Q_EMIT wentDown(m_state, m_schedulesFrom);
    else if (m_state == LinkState::Up && m_journaledDown)
        Q_EMIT cameBack();
    if (down || m_state == LinkState::Up || m_state == LinkState::Local)
        m_journaledDown = down;
}

void ServerLink::setSchedulesFrom(const QDateTime &when)
{
    m_schedulesFrom = when;
    Q_EMIT stateChanged();
}

void ServerLink::ServerConekt()
{
    // A port that is not a whole number from 1 to 65535, or an address that is no IP address,
    // is as good as none.
    const QString host = plainAddress(ip_serv);
    if (host.isEmpty() || port_serv.isEmpty() || !isPortNumber(port_serv)) {
        setState(LinkState::NoServerData);
        Q_EMIT noServerList(QStringLiteral("Не указаны данные сервера\r\nПроверьте настройки"));
        return;
    }
    if (IdTCPClient1->state() != QAbstractSocket::ConnectedState) {
        IdTCPClient1->abort();
        IdTCPClient1->connectToHost(host, static_cast<quint16>(port_serv.toUInt()));
        if (!IdTCPClient1->waitForConnected(kConnectTimeoutMs)) {
            IdTCPClient1->abort();
            setState(LinkState::NoConnection);
            Q_EMIT noServerList(QStringLiteral("Ожидание подключения ...\r\nПроверьте настройки"));
            Timer2->start(kRetryMs);
        }
    }
    if (IdTCPClient1->state() == QAbstractSocket::ConnectedState) {
        setState(LinkState::Connecting);
        Timer2->start(kRefreshMs);
        if (!Timer1->isActive())
            Timer1->start();
        m_reply.clear();
        m_replyWait.start();
        Q_EMIT refreshStarting();
        soobsen(kHandshakeRequest);
    }
}

void ServerLink::soobsen(const QByteArray &line)
{
    if (IdTCPClient1->state() != QAbstractSocket::ConnectedState
        || IdTCPClient1->write(line + "\r\n") < 0) {
        TCPDis();
        return;
    }
    IdTCPClient1->flush();
}

void ServerLink::TCPDis()
{
    Timer1->stop();
    IdTCPClient1->abort();
    m_reply.clear();
}

void ServerLink::Timer1Timer()
{
    if (Switch != 0) { // local mode never downloads
        TCPDis();
        return;
    }
    // What arrived before the server closed the connection still counts.
    m_reply += IdTCPClient1->readAll();
    if (!mayBeReply(m_reply))
        m_reply.clear();
    const bool whole = m_reply.count('$') >= kReplyFields || m_reply.size() >= kReplyBufferBytes;
    const bool closed = IdTCPClient1->state() != QAbstractSocket::ConnectedState;
    if (!whole && !closed && !m_replyWait.hasExpired(kReplyWaitMs))
        return; // the rest of the reply may still come
    const auto reply = parseHandshakeReply(QString::fromLatin1(m_reply));
    TCPDis();
    // The port goes into every URL, with the credentials: it must be a port and nothing more.
    if (!reply || !isPortNumber(reply->httpPort)) {
        exchangeFailed();
        return;
    }
    port_HTTP = reply->httpPort;
    login_HTTP = reply->login;
    pas_HTTP = reply->password;

    const RefreshBudget budget;
    const QDateTime sent = Clock::now();
    const RawReply listReply
        = fetchRaw(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini")),
                   login_HTTP, pas_HTTP, budget.limits(kSchemeFileMaxBytes));
    const QString list = replyText(listReply, sent);
    // An empty reply (a server error, a list file gone) is no list: the cached one stays.
    if (list == kDownloadError || list.trimmed().isEmpty()) {
        exchangeFailed();
        return;
    }
    // The school calendar comes with the list, before the list is read against it. No file on
    // the server (404) means no calendar; a failed download or a failing server keeps the
    // cached one.
    long status = 0;
    const QString calendar
        = ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("calendar.ini")),
                     budget.limits(kSchemeFileMaxBytes), &status);
    if (calendar != kDownloadError && (status == 200 || status == 404))
        Q_EMIT calendarDownloaded(calendar);
    // The school's policy the same way (404 is empty): gone from the server, it lifts what it set.
    const QString policy = ZaprosHTTP(serverFileUrl(QStringLiteral("zvonok"), SchoolPolicy::kFile),
                                      budget.limits(kSchemeFileMaxBytes), &status);
    if (policy != kDownloadError && (status == 200 || status == 404))
        Q_EMIT policyDownloaded(policy);
    Q_EMIT listDownloaded(list);
    m_schedulesFrom = Clock::now();
    // The server's clock moves the bells once a refresh, by what this refresh measured.
    if (const std::optional<qint64> offset = SchoolClock::takeMeasuredOffset())
        Q_EMIT clockOffsetMeasured(*offset);
    m_listWatch.remember(listReply);
    if (!listPoll->isActive())
        listPoll->start();
    setState(LinkState::Up);
    Q_EMIT refreshed();
}

void ServerLink::exchangeFailed()
{
    // Soon again, as after a failed connection; schemes already loaded stay in use meanwhile.
    Timer2->start(kRetryMs);
    listPoll->stop(); // the retry starts it again once a list came
    setState(LinkState::NoList);
    Q_EMIT noServerList(QStringLiteral("Список звонков отсутствует на сервере"));
}

void ServerLink::Timer2Timer()
{
    if (stop_obnov_spis != 0)
        return;
    Q_EMIT refreshDue();
    ServerConekt();
}

void ServerLink::pollList()
{
    if (Switch != 0) { // local mode asks the server nothing
        listPoll->stop();
        return;
    }
    // Not while a bell is near, nor while a refresh is under way.
    if (stop_obnov_spis != 0 || Timer1->isActive())
        return;
    const RefreshBudget budget;
    const RawReply reply = fetchRaw(
        serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini")), login_HTTP, pas_HTTP,
        budget.limits(kSchemeFileMaxBytes), m_listWatch.conditions());
    if (m_listWatch.changed(reply))
        Timer2Timer();
}
