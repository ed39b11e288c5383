/*
 * Keeps the reporting state in file-scope variables. That state is the sinks that show messages
 * (boxes that do not block, by default), the set of errors already reported, the last error shown,
 * and whether a user action is under way. reportError checks the set and the flag to hold back
 * repeats; showError skips both checks. UserAction sets the flag for its own lifetime.
 */
#include "ui/common/error_report.h"

#include "core/common/app_error.h"

#include <QMessageBox>
#include <QSet>

namespace {

// A box that does not block: start-up and the status tick go on while it waits for a click.
void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText); // messages quote file lines and names from servers
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

void showErrorBox(const QString &message)
{
    showBox(QMessageBox::Critical, QStringLiteral("Ошибка"), message);
}

void showInformBox(const QString &text)
{
    showBox(QMessageBox::Information, QStringLiteral("Информация"), text);
}

MessageSink errorSink = showErrorBox;
MessageSink informSink = showInformBox;
QSet<QString> reported;
bool inUserAction = false;
QString lastShown;

} // namespace

void reportError(const QString &message)
{
    // A repeat during a user action is shown again; outside one it is dropped.
    if (reported.contains(message) && !inUserAction)
        return;
    reported.insert(message);
    lastShown = message;
    errorSink(message);
}

void showError(const QString &message)
{
    lastShown = message;
    errorSink(message);
}

QString lastErrorShown()
{
    return lastShown;
}

// The previous flag comes back on destruction, so nested scopes unwind in order. A false scope
// inside a true one holds back repeats only while it lives.
UserAction::UserAction(bool byUser) : m_previous(inUserAction)
{
    inUserAction = byUser;
}

UserAction::~UserAction()
{
    inUserAction = m_previous;
}

void reportCaughtError()
{
    reportError(caughtErrorMessage());
}

bool reportingErrors(const std::function<void()> &step)
{
    return catchingErrors(step, reportError);
}

void informUser(const QString &text)
{
    informSink(text);
}

void setErrorReport(MessageSink sink)
{
    errorSink = sink ? sink : showErrorBox;
    reported.clear();
    lastShown.clear();
}

void setInformReport(MessageSink sink)
{
    informSink = sink ? sink : showInformBox;
    // Unlike setErrorReport, this keeps the last error shown.
    reported.clear();
}
