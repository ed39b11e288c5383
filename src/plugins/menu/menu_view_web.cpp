// The menu's web view in the page process (menu_page_main.cpp): a QWebEngineView whose page may
// load nothing but its own HTML and data: addresses and runs no script, so a menu page cannot
// make a school computer reach the internet.
// The page is served from the program's own address scheme: setHtml takes no page over 2 MB,
// and a menu with a scanned picture in a data: address is often larger.
#include "plugins/menu/menu_view_web.h"

#include <QBuffer>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

const QByteArray kScheme = QByteArrayLiteral("bells-menu");

class OnlyDataUrls : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String("data") && scheme != QLatin1String(kScheme))
            info.block(true);
    }
};

// Serves the page on show at its one address; any other address of the scheme (a relative
// link of the page) is not found.
class PageServer : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void setPage(const QUrl &url, const QByteArray &html)
    {
        m_url = url;
        m_html = html;
    }
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestUrl() != m_url) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *body = new QBuffer(job);
        body->setData(m_html);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), body);
    }

private:
    QUrl m_url;
    QByteArray m_html;
};

// The scheme must be known to the engine before it starts, which is no earlier than here.
void registerScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kScheme).name() == kScheme)
        return;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
}

class WebMenuView : public MenuView
{
public:
    explicit WebMenuView(QWidget *parent)
        : m_view(new QWebEngineView(parent)), m_profile(new QWebEngineProfile(parent))
    {
        m_profile->setUrlRequestInterceptor(new OnlyDataUrls(m_profile));
        m_profile->installUrlSchemeHandler(kScheme, m_server);
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_view->setPage(new QWebEnginePage(m_profile, m_view));
        // A menu needs no script, and WebRTC could reach past the interceptor: off, and only
        // the public interfaces should anything ever ask.
        QWebEngineSettings *settings = m_view->page()->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        m_view->setObjectName(QStringLiteral("WebBrowser1"));
        // A screen reader names the view by the page's title.
        QObject::connect(m_view, &QWebEngineView::titleChanged, m_view,
                         [view = m_view](const QString &title) { view->setAccessibleName(title); });
    }
    // The view with its page, then the profile: the engine ends the page's helper process.
    ~WebMenuView() override
    {
        delete m_view;
        delete m_profile;
    }
    WebMenuView(const WebMenuView &) = delete;
    WebMenuView &operator=(const WebMenuView &) = delete;
    QWidget *widget() override { return m_view; }
    void setPage(const QString &html) override
    {
        // A new address for every page, so nothing of the previous one is shown from a cache.
        const QUrl url(QStringLiteral("%1:menu/%2").arg(QLatin1String(kScheme)).arg(++m_pages));
        m_server->setPage(url, html.toUtf8());
        m_view->load(url);
    }

private:
    // The view first: the parent deletes its children in the order they were made, and the
    // page in the view must go before the profile it uses. Either is gone already when the
    // parent went first.
    QPointer<QWebEngineView> m_view;
    QPointer<QWebEngineProfile> m_profile; // off the record: nothing of a page is kept on disk
    PageServer *m_server = new PageServer(m_profile);
    int m_pages = 0;
};

} // namespace

MenuView *createWebMenuView(QWidget *parent)
{
    registerScheme();
    return new WebMenuView(parent);
}
