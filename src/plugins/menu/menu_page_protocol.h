// What the program and the menu's page process (bells-menu-page, the web engine in a process of
// its own) say to each other. The process is started with the native window it is to show its
// view in. To it, on its standard input: "size W H" lines when that window's size changes, "key K"
// for a key (a Qt::Key) pressed while the window has the keyboard, and pages, each a line
// "page LENGTH" and then LENGTH bytes of UTF-8 HTML. From it, on its
// standard output: lines "title TEXT" when the page's title is known and "loaded" when a page
// has loaded. The process ends when its input closes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace MenuPage {

inline constexpr qsizetype kLargestPage = 64 << 20; // above the download's own bound

inline QByteArray pageMessage(const QString &html)
{
    const QByteArray bytes = html.toUtf8();
    return "page " + QByteArray::number(bytes.size()) + '\n' + bytes;
}

inline QByteArray sizeMessage(int width, int height)
{
    return "size " + QByteArray::number(width) + ' ' + QByteArray::number(height) + '\n';
}

inline QByteArray keyMessage(int key)
{
    return "key " + QByteArray::number(key) + '\n';
}

struct Command
{
    enum Kind { Page, Size, Key } kind = Page;
    QByteArray page;
    int width = 0; // or the key
    int height = 0;
};

// Takes the process's input as it arrives and gives back whole commands. A line that is neither
// command, or a page above kLargestPage, spoils the stream: nothing more comes out of it.
class CommandReader
{
public:
    void add(const QByteArray &bytes)
    {
        if (!m_spoilt)
            m_buffer += bytes;
    }
    std::optional<Command> next()
    {
        if (m_spoilt)
            return std::nullopt;
        const qsizetype end = m_buffer.indexOf('\n');
        if (end < 0) {
            m_spoilt = m_buffer.size() > 40; // no command line is that long
            return std::nullopt;
        }
        const QList<QByteArray> words = m_buffer.left(end).split(' ');
        const auto number = [&words](int i, qlonglong largest) -> std::optional<qlonglong> {
            bool ok = false;
            const qlonglong value = words.value(i).toLongLong(&ok);
            return ok && value >= 0 && value <= largest ? std::optional(value) : std::nullopt;
        };
        if (words.size() == 3 && words[0] == "size") {
            const auto width = number(1, 100000);
            const auto height = number(2, 100000);
            if (width && height) {
                m_buffer.remove(0, end + 1);
                return Command { Command::Size, {}, int(*width), int(*height) };
            }
        } else if (words.size() == 2 && words[0] == "key") {
            if (const auto key = number(1, 0x7fffffff)) {
                m_buffer.remove(0, end + 1);
                return Command { Command::Key, {}, int(*key), 0 };
            }
        } else if (words.size() == 2 && words[0] == "page") {
            if (const auto length = number(1, kLargestPage)) {
                if (m_buffer.size() - end - 1 < *length)
                    return std::nullopt;
                Command page { Command::Page, m_buffer.mid(end + 1, *length), 0, 0 };
                m_buffer.remove(0, end + 1 + *length);
                return page;
            }
        }
        m_spoilt = true;
        m_buffer.clear();
        return std::nullopt;
    }
    bool spoilt() const { return m_spoilt; }

private:
    QByteArray m_buffer;
    bool m_spoilt = false;
};

// A title on one line: line breaks inside it become spaces.
inline QByteArray titleLine(const QString &title)
{
    QString flat = title;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return "title " + flat.toUtf8() + '\n';
}

struct Said
{
    enum Kind { Nothing, Title, Loaded } kind = Nothing;
    QString title;
};

// One line of the process's output, without its line break.
inline Said readLine(const QByteArray &line)
{
    if (line.startsWith("title "))
        return { Said::Title, QString::fromUtf8(line.mid(6)) };
    if (line == "loaded")
        return { Said::Loaded, {} };
    return {};
}

} // namespace MenuPage
