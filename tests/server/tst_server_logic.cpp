// The handshake reply, the address and port checks, the decoding of a downloaded body, the
// school server's clock read from the Date of its replies, and the minute's question whether the
// list changed.
#include "core/common/globals.h"
#include "core/server/handshake_reply.h"
#include "core/server/http_fetch.h"
#include "core/server/ip_address.h"
#include "core/server/link_status.h"
#include "core/server/list_watch.h"
#include "core/server/school_clock.h"
#include "support/test_main.h"

#include <QTest>
#include <QTimeZone>

// Table-driven QtTest case: for each slot named with _data, QtTest fills a table of rows, then
// runs the slot of the same name once per row. QFETCH and QTEST read the columns of that table by
// name.
class TestServerLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handshakeReply_data();
    void handshakeReply();
    void address_data();
    void address();
    void port_data();
    void port();
    void plainAddresses_data();
    void plainAddresses();
    void bodyDecoding_data();
    void bodyDecoding();
    void linkStatusLine_data();
    void linkStatusLine();
    void serverClockOffset_data();
    void serverClockOffset();
    void offsetInWords_data();
    void offsetInWords();
    void middleReading();
    void listWatch_data();
    void listWatch();
};

void TestServerLogic::linkStatusLine_data()
{
    // LinkState must be known to the meta-type system to serve as a column type. The cached and
    // timeKnown columns together choose which ending the status line gets.
    QTest::addColumn<LinkState>("state");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("timeKnown");
    QTest::addColumn<QString>("line");
    // In local mode the line is empty whatever the cache holds, so the caller shows no server
    // status at all.
    QTest::newRow("local mode") << LinkState::Local << true << true << "";
    QTest::newRow("server down, cache")
        << LinkState::NoConnection << true << true
        << "Нет связи с сервером. Работает расписание от 14.12.2026 08:12";
    // A cache whose time is unknown is named "сохраненное" with no date. Nothing cached at all
    // gives "Расписания звонков нет" instead of a schedule.
    QTest::newRow("server down, cache of unknown age")
        << LinkState::NoConnection << true << false
        << "Нет связи с сервером. Работает сохраненное расписание";
    QTest::newRow("server down, nothing cached") << LinkState::NoConnection << false << false
                                                 << "Нет связи с сервером. Расписания звонков нет";
    QTest::newRow("refreshed") << LinkState::Up << true << true
                               << "Связь с сервером есть. Расписание обновлено 14.12.2026 08:12";
    QTest::newRow("no list from the server")
        << LinkState::NoList << true << true
        << "Сервер не отдал список звонков. Работает расписание от 14.12.2026 08:12";
    QTest::newRow("no address") << LinkState::NoServerData << false << false
                                << "Не указаны данные сервера. Расписания звонков нет";
    QTest::newRow("waiting for the reply")
        << LinkState::Connecting << true << true
        << "Подключение к серверу ... Работает расписание от 14.12.2026 08:12";
}

void TestServerLogic::linkStatusLine()
{
    QFETCH(LinkState, state);
    QFETCH(bool, cached);
    QFETCH(bool, timeKnown);
    // When timeKnown is false, the default QDateTime() is a null, invalid time. That is the case
    // in which linkStatusText must leave the date out.
    const QDateTime from = timeKnown ? QDateTime(QDate(2026, 12, 14), QTime(8, 12)) : QDateTime();
    QTEST(linkStatusText(state, from, cached), "line");
}

// A reply must start with the exact lower-case text "conec" at position 0; anything may follow it
// in that first field. After it, fields are split on '$': field 1 is the HTTP port, field 8 the
// login and field 9 the password. For example "conec$8080$$$$$$$user$secret$x$" gives 8080, then
// six empty fields (2 to 7), then user and secret.
void TestServerLogic::handshakeReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("full reply") << "conec$8080$$$$$$$user$secret$x$" << true << "8080"
                                << "user"
                                << "secret";
    QTest::newRow("anything in unused fields") << "conecA$81$b$c$d$e$f$g$u$p$z$" << true << "81"
                                               << "u"
                                               << "p";
    // A field counts only when its closing '$' follows. An unterminated password or port comes
    // back empty while the reply itself is still accepted.
    QTest::newRow("password without its $") << "conec$8080$$$$$$$user$secret" << true << "8080"
                                            << "user"
                                            << "";
    QTest::newRow("cut after the port") << "conec$8080$" << true << "8080"
                                        << ""
                                        << "";
    QTest::newRow("port without its $") << "conec$8080" << true << ""
                                        << ""
                                        << "";
    // After the first "conec" reply, the text that follows is read as later fields of that same
    // reply. So the port, login and password come from the first reply only.
    QTest::newRow("two replies: the first counts")
        << "conec$1$$$$$$$a$b$c$conec$2$$$$$$$d$e$f$" << true << "1"
        << "a"
        << "b";
    QTest::newRow("empty fields replace") << "conec$$$$$$$$$$$" << true << ""
                                          << ""
                                          << "";
    QTest::newRow("case differs") << "CONEC$8080$$$$$$$user$secret$x$" << false << ""
                                  << ""
                                  << "";
    QTest::newRow("leading space") << " conec$8080$" << false << ""
                                   << ""
                                   << "";
    QTest::newRow("empty") << "" << false << ""
                           << ""
                           << "";
}

void TestServerLogic::handshakeReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, accepted);
    // parseHandshakeReply returns an optional; a rejected reply carries no fields worth checking.
    const auto parsed = parseHandshakeReply(reply);
    QCOMPARE(parsed.has_value(), accepted);
    if (!parsed)
        return;
    QTEST(parsed->httpPort, "port");
    QTEST(parsed->login, "login");
    QTEST(parsed->password, "password");
}

// Valid addresses have exactly four dot-separated parts. Each part is one to three decimal digits
// worth at most 255, so "010" passes and "0001" fails. Signs, spaces, hex prefixes, names and
// trailing characters all fail.
void TestServerLogic::address_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("edges") << "0.255.0.255" << true;
    QTest::newRow("leading zeros") << "010.001.000.009" << true;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("five parts") << "192.168.1.1.1" << false;
    QTest::newRow("part of 256") << "192.168.1.256" << false;
    QTest::newRow("192.168.1.300") << "192.168.1.300" << false;
    QTest::newRow("empty part") << "192..1.1" << false;
    QTest::newRow("trailing dot") << "192.168.1.1." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign") << "+1.2.3.4" << false;
    QTest::newRow("minus") << "1.2.3.-4" << false;
    QTest::newRow("space") << "1.2.3. 4" << false;
    QTest::newRow("four digits") << "0001.2.3.4" << false;
    QTest::newRow("hex") << "0x1.2.3.4" << false;
    QTest::newRow("host name") << "school.local" << false;
    QTest::newRow("quote") << "1.2.3.4'" << false;
}

void TestServerLogic::address()
{
    QFETCH(QString, address);
    // IpRes is compared directly against a bool column.
    QTEST(IpRes(address), "valid");
}

// A port is decimal digits only, from 1 to 65535. Length also counts: "080" is accepted, but the
// six-digit "000080" is refused even though its value is 80. A leading space or any trailing path
// fails.
void TestServerLogic::port_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("valid");
    QTest::newRow("8080") << "8080" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("leading zero") << "080" << true;
    QTest::newRow("six digits") << "000080" << false;
    QTest::newRow("path after the port") << "41961/x?" << false;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("65536") << "65536" << false;
    QTest::newRow("70000") << "70000" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("abc") << "abc" << false;
    QTest::newRow("space") << " 80" << false;
    QTest::newRow("empty") << "" << false;
}

void TestServerLogic::port()
{
    QFETCH(QString, port);
    QTEST(isPortNumber(port), "valid");
}

// plainAddress rewrites each part without its leading zeros, so every part reads as decimal
// wherever the address is later used. Text that is not an address yields a null QString rather
// than the input.
void TestServerLogic::plainAddresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << "192.168.1.10"
                           << "192.168.1.10";
    // Octal to the socket layer and libcurl (192.168.1.8); decimal to the user who typed it.
    QTest::newRow("leading zeros") << "192.168.001.010"
                                   << "192.168.1.10";
    // Without the rewrite, this text would not read as an IP address at all.
    QTest::newRow("a name lookup to Qt") << "08.0.0.1"
                                         << "8.0.0.1";
    QTest::newRow("all zeros") << "000.000.000.000"
                               << "0.0.0.0";
    QTest::newRow("not an address") << "school.local" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestServerLogic::plainAddresses()
{
    QFETCH(QString, typed);
    QTEST(plainAddress(typed), "plain");
    // serverFileUrl reads the globals ip_serv and port_HTTP. The expected URL shows that it builds
    // the host from the plain form, not from the typed text. These globals remain set once this
    // test ends.
    ip_serv = typed;
    port_HTTP = QStringLiteral("8080");
    // Only rows with a valid address have a URL to check.
    if (!plainAddress(typed).isEmpty())
        QCOMPARE(serverFileUrl(QStringLiteral("zvonok"), QStringLiteral("spisok.ini")),
                 QStringLiteral("http://%1:8080/zvonok/spisok.ini").arg(plainAddress(typed)));
}

// The charset comes from the Content-Type parameter. Both the parameter name and its value are
// matched without regard to case, and the value may be quoted. With no charset, or no Content-Type
// at all, the body is read as UTF-8.
void TestServerLogic::bodyDecoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QString>("text");
    QTest::newRow("no charset: UTF-8")
        << QByteArray("Урок") << QByteArray("text/plain") << true << "Урок";
    QTest::newRow("no content type") << QByteArray("abc") << QByteArray() << true << "abc";
    QTest::newRow("windows-1251") << QByteArray("\xD3\xF0\xEE\xEA")
                                  << QByteArray("text/plain; charset=windows-1251") << true
                                  << "Урок";
    QTest::newRow("quoted, upper case")
        << QByteArray("\xD3\xF0\xEE\xEA") << QByteArray("text/plain; Charset=\"WINDOWS-1251\"")
        << true << "Урок";
    // The same bytes that decode under windows-1251 are refused when declared as UTF-8, rather
    // than turned into replacement characters. An unknown charset name is refused too.
    QTest::newRow("invalid UTF-8")
        << QByteArray("\xD3\xF0\xEE\xEA") << QByteArray("text/plain; charset=utf-8") << false << "";
    QTest::newRow("unknown charset")
        << QByteArray("abc") << QByteArray("text/plain; charset=x-nonsense") << false << "";
}

void TestServerLogic::bodyDecoding()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, decoded);
    QString text;
    // decodeBody reports success as its return value and fills text through the reference. The
    // text is compared only when decoding succeeded.
    QCOMPARE(decodeBody(body, contentType, text), decoded);
    if (decoded)
        QTEST(text, "text");
}

// The server's Date against this computer's clock at the middle of the request.
void TestServerLogic::serverClockOffset_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<int>("replyMs"); // from sending the request to its reply
    QTest::addColumn<qint64>("offsetMs"); // -1: no reading
    // The offset is the server's Date minus the midpoint of the request. With a 2000 ms reply, the
    // midpoint is 08:30:01, so 08:32:10 gives 129000 instead of 130000. 08:29:15 gives -45000.
    QTest::newRow("on time") << QByteArray("Mon, 07 Dec 2026 08:30:00 GMT") << 0 << qint64(0);
    QTest::newRow("two minutes ahead")
        << QByteArray("Mon, 07 Dec 2026 08:32:10 GMT") << 0 << qint64(130000);
    QTest::newRow("a slow reply is counted from its middle")
        << QByteArray("Mon, 07 Dec 2026 08:32:10 GMT") << 2000 << qint64(129000);
    QTest::newRow("behind") << QByteArray("Mon, 07 Dec 2026 08:29:15 GMT") << 0 << qint64(-45000);
    QTest::newRow("spaces around")
        << QByteArray("  Mon, 07 Dec 2026 08:30:05 GMT \r\n") << 0 << qint64(5000);
    // offsetFromDate returns no value for a missing header, a non-RFC 1123 form, an impossible
    // day, or a reply time earlier than its send time. value_or(-1) turns any of these into -1 in
    // this table.
    QTest::newRow("no date") << QByteArray() << 0 << qint64(-1);
    QTest::newRow("another form") << QByteArray("2026-12-07T08:30:00Z") << 0 << qint64(-1);
    QTest::newRow("no such day") << QByteArray("Mon, 32 Dec 2026 08:30:00 GMT") << 0 << qint64(-1);
    QTest::newRow("a reply before its request")
        << QByteArray("Mon, 07 Dec 2026 08:30:00 GMT") << -1000 << qint64(-1);
}

void TestServerLogic::serverClockOffset()
{
    QFETCH(QByteArray, date);
    QFETCH(int, replyMs);
    QFETCH(qint64, offsetMs);
    // The send time is in UTC, matching the GMT in the header; the receive time is the send time
    // plus replyMs.
    const QDateTime sent(QDate(2026, 12, 7), QTime(8, 30), QTimeZone::utc());
    const std::optional<qint64> offset
        = SchoolClock::offsetFromDate(date, sent, sent.addMSecs(replyMs));
    QCOMPARE(offset.value_or(-1), offsetMs);
}

// Positive offsets mean the computer is behind ("отстают") and negative ones mean it is ahead
// ("спешат"). Below 30000 ms either way nothing is said. Up to exactly 15 minutes the offset is
// followed; beyond that it is refused, with no direction given.
void TestServerLogic::offsetInWords_data()
{
    QTest::addColumn<qint64>("offsetMs");
    QTest::addColumn<QString>("words");
    QTest::newRow("close enough") << qint64(29999) << "";
    QTest::newRow("close enough, ahead") << qint64(-29999) << "";
    QTest::newRow("half a minute") << qint64(30000) << "Часы компьютера отстают от сервера на 30 с";
    // Milliseconds are dropped: 130400 shows as "2 мин 10 с". Units that are zero are left out, as
    // in "2 мин".
    QTest::newRow("minutes and seconds")
        << qint64(130400) << "Часы компьютера отстают от сервера на 2 мин 10 с";
    QTest::newRow("whole minutes, ahead")
        << qint64(-120000) << "Часы компьютера спешат относительно сервера на 2 мин";
    QTest::newRow("fifteen minutes, still followed")
        << qint64(15 * 60 * 1000) << "Часы компьютера отстают от сервера на 15 мин";
    QTest::newRow("a second beyond, refused")
        << qint64(15 * 60 * 1000 + 1000)
        << "Часы сервера расходятся с часами компьютера на 15 мин 1 с — не используются";
    // For an offset of 3 h 5 min 7 s, the text names two units starting at the largest, so the 7 s
    // are not shown.
    QTest::newRow("hours, refused")
        << qint64((3 * 3600 + 5 * 60 + 7) * 1000)
        << "Часы сервера расходятся с часами компьютера на 3 ч 5 мин — не используются";
    // These offsets are computed with msecsTo from the same fixed 2026-12-07 08:30 UTC moment used
    // in serverClockOffset. The 1970 row is negative, yet its words carry no direction.
    QTest::newRow("a server in 2100, refused")
        << QDateTime(QDate(2026, 12, 7), QTime(8, 30), QTimeZone::utc())
               .msecsTo(QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc()))
        << "Часы сервера расходятся с часами компьютера на 26687 дн 15 ч — не используются";
    QTest::newRow("a server in 1970, refused")
        << QDateTime(QDate(2026, 12, 7), QTime(8, 30), QTimeZone::utc())
               .msecsTo(QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()))
        << "Часы сервера расходятся с часами компьютера на 20794 дн 8 ч — не используются";
}

void TestServerLogic::offsetInWords()
{
    QFETCH(qint64, offsetMs);
    QTEST(SchoolClock::offsetWords(offsetMs), "words");
}

// One slow or odd reply among a refresh's readings does not move the clock.
void TestServerLogic::middleReading()
{
    // An empty list gives no median.
    QVERIFY(!SchoolClock::medianOffset({}));
    // Sorted, this is 129000, 130000, 900000; the middle value is 130000, so the single outlier
    // has no effect.
    QCOMPARE(SchoolClock::medianOffset({ 130000, 900000, 129000 }), 130000);
    // With an even count the lower middle reading is taken, 1000, not the average 1500.
    QCOMPARE(SchoolClock::medianOffset({ 2000, 1000 }), 1000);
    const QDateTime sent(QDate(2026, 12, 7), QTime(8, 30), QTimeZone::utc());
    // addReading keeps its readings in SchoolClock's shared state, so these calls and the take
    // below must run in this order. The unparsable Date adds nothing. The three offsets 120000,
    // 122000 and 119000 have the median 120000.
    SchoolClock::addReading("Mon, 07 Dec 2026 08:32:00 GMT", sent, sent);
    SchoolClock::addReading("not a date", sent, sent);
    SchoolClock::addReading("Mon, 07 Dec 2026 08:32:02 GMT", sent, sent);
    SchoolClock::addReading("Mon, 07 Dec 2026 08:31:59 GMT", sent, sent);
    QCOMPARE(SchoolClock::takeMeasuredOffset(), 120000);
    QVERIFY(!SchoolClock::takeMeasuredOffset()); // taken: the next refresh starts afresh
}

namespace {

// Builds a RawReply for listWatch rows. Status 0 stands for no reply at all, so replied is set
// only for a nonzero status. The body defaults to "list" so that same-body rows compare equal.
RawReply reply(long status, const QByteArray &etag, const QByteArray &lastModified,
               const QByteArray &body = "list")
{
    RawReply made;
    made.replied = status != 0;
    made.status = status;
    made.etag = etag;
    made.lastModified = lastModified;
    made.body = body;
    return made;
}

} // namespace

// Required so that RawReply can be a QTest column type and be stored in and fetched from the row
// data.
Q_DECLARE_METATYPE(RawReply)

void TestServerLogic::listWatch_data()
{
    QTest::addColumn<RawReply>("remembered"); // the refresh's download of the list
    QTest::addColumn<QList<QByteArray>>("conditions"); // the poll's headers then
    QTest::addColumn<RawReply>("polled"); // what the poll got
    QTest::addColumn<bool>("changed");
    const QByteArray date = "Mon, 07 Dec 2026 08:00:00 GMT";
    const QByteArray later = "Mon, 07 Dec 2026 08:05:00 GMT";
    // When an ETag was remembered, only If-None-Match is sent, even though a Last-Modified is also
    // known. With only Last-Modified, If-Modified-Since is sent. With neither, no header is sent
    // and the change is judged by comparing bodies.
    const QList<QByteArray> ifNoneMatch { "If-None-Match: \"a-1\"" };
    const QList<QByteArray> ifModified { "If-Modified-Since: " + date };
    QTest::newRow("ETag: 304") << reply(200, "\"a-1\"", date) << ifNoneMatch
                               << reply(304, "\"a-1\"", date, {}) << false;
    // A list written again with the same text is a publish all the same.
    QTest::newRow("ETag: a new one, same text")
        << reply(200, "\"a-1\"", date) << ifNoneMatch << reply(200, "\"b-1\"", later) << true;
    // A 200 carrying the remembered ETag is treated as unchanged, so a server that ignores the
    // conditional header does not count as a publish every minute.
    QTest::newRow("ETag: a server ignoring the question")
        << reply(200, "\"a-1\"", date) << ifNoneMatch << reply(200, "\"a-1\"", date) << false;
    QTest::newRow("Last-Modified: 304")
        << reply(200, {}, date) << ifModified << reply(304, {}, date, {}) << false;
    QTest::newRow("Last-Modified: newer")
        << reply(200, {}, date) << ifModified << reply(200, {}, later) << true;
    QTest::newRow("neither: the same body")
        << reply(200, {}, {}) << QList<QByteArray>() << reply(200, {}, {}) << false;
    QTest::newRow("neither: another body")
        << reply(200, {}, {}) << QList<QByteArray>() << reply(200, {}, {}, "new list") << true;
    // Neither a missing reply (status 0) nor a 500 counts as a change, so a failing server never
    // triggers a refresh from here.
    QTest::newRow("no reply is no change")
        << reply(200, "\"a-1\"", date) << ifNoneMatch << reply(0, {}, {}, {}) << false;
    QTest::newRow("a failing server is no change")
        << reply(200, "\"a-1\"", date) << ifNoneMatch << reply(500, {}, {}, "oops") << false;
    // Remembering a 404 stores nothing: no conditions are sent, and the first 200 counts as news.
    QTest::newRow("nothing remembered: a list is news")
        << reply(404, {}, {}) << QList<QByteArray>() << reply(200, "\"a-1\"", date) << true;
}

// remember sets what conditions returns and what changed compares against. forget clears this
// state, after which no conditions are sent.
void TestServerLogic::listWatch()
{
    QFETCH(RawReply, remembered);
    QFETCH(RawReply, polled);
    ListWatch watch;
    watch.remember(remembered);
    QTEST(watch.conditions(), "conditions");
    QTEST(watch.changed(polled), "changed");
    watch.forget();
    QCOMPARE(watch.conditions(), QList<QByteArray>());
}

BELLS_TEST_GUILESS_MAIN(TestServerLogic)
#include "tst_server_logic.moc"
