// The library with the web engine: a QWebEngineView whose page may load nothing but its own
// HTML and data: addresses, so a menu page cannot make a school computer reach the internet.
#include "timetable/menu_view.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

// Qt's own, exported by QtGui and declared in its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace {

class OnlyDataUrls : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl().scheme() != QLatin1String("data"))
            info.block(true);
    }
};

class WebMenuView : public MenuView
{
public:
    explicit WebMenuView(QWidget *parent)
        : m_view(new QWebEngineView(parent)), m_profile(new QWebEngineProfile(parent))
    {
        m_profile->setUrlRequestInterceptor(new OnlyDataUrls(m_profile));
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_view->setPage(new QWebEnginePage(m_profile, m_view));
        m_view->setObjectName(QStringLiteral("WebBrowser1"));
    }
    QWidget *widget() override { return m_view; }
    void setPage(const QString &html, const QUrl &base) override { m_view->setHtml(html, base); }

private:
    // The view first: the parent deletes its children in the order they were made, and the
    // page in the view must go before the profile it uses.
    QWebEngineView *m_view;
    QWebEngineProfile *m_profile; // off the record: nothing of a page is kept on disk
};

} // namespace

extern "C" Q_DECL_EXPORT MenuView *bellsCreateMenuView(QWidget *parent)
{
    // What the application makes at start when Qt::AA_ShareOpenGLContexts is set before it, made
    // only now: the context that the engine shares.
    if (!qt_gl_global_share_context()) {
        auto *context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
    }
    return new WebMenuView(parent);
}
