// The library without a web engine, where there is none (the Windows build): the page in a
// QTextBrowser, which shows tables, fonts, colours and data: pictures. It loads nothing that
// is not in the page itself and follows no link, so a menu page cannot make a school computer
// reach the internet.
#include "core/timetable/menu_page_bounds.h"
#include "ui/timetable/menu_view.h"

#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The bytes a data: address carries, "data:[type][;base64],payload"; nothing for any other.
QByteArray dataUrlBytes(const QUrl &url)
{
    if (url.scheme() != QLatin1String("data"))
        return {};
    const QByteArray encoded = url.toEncoded();
    const qsizetype comma = encoded.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray header = encoded.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

class OfflineBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QByteArray bytes = dataUrlBytes(name);
        if (bytes.isEmpty())
            return {}; // nothing from a file, a server or a relative address
        if (type == QTextDocument::ImageResource)
            return QImage::fromData(bytes);
        return bytes;
    }
};

class TextMenuView : public MenuView
{
public:
    explicit TextMenuView(QWidget *parent) : m_view(new OfflineBrowser(parent))
    {
        m_view->setObjectName(QStringLiteral("WebBrowser1"));
        m_view->setOpenLinks(false);
        m_view->setOpenExternalLinks(false);
    }
    ~TextMenuView() override { delete m_view; }
    TextMenuView(const TextMenuView &) = delete;
    TextMenuView &operator=(const TextMenuView &) = delete;
    QWidget *widget() override { return m_view; }
    void setPage(const QString &html) override
    {
        // Laid out here, on the thread that rings the bells: a page beyond the bounds is said,
        // never laid out.
        const QString tooComplex = MenuPageBounds::problem(html);
        if (!tooComplex.isEmpty()) {
            m_view->setPlainText(tooComplex);
            m_view->setAccessibleName(QStringLiteral("Меню"));
            return;
        }
        m_view->setHtml(html);
        // A screen reader names the view by the page's title.
        m_view->setAccessibleName(m_view->documentTitle());
    }

private:
    QPointer<OfflineBrowser> m_view; // gone already when its parent went first
};

} // namespace

extern "C" Q_DECL_EXPORT MenuView *bellsCreateMenuView(QWidget *parent)
{
    return new TextMenuView(parent);
}
