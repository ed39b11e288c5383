// A folder nobody may write, for one test. Root writes anywhere, so when the tests run as root
// the process also acts as an unprivileged user while this lives (its effective user id), and
// the folder's parent is opened to others so that user can reach it. Windows (and Wine) keep
// writing into a folder marked read-only: there works() is false and the test skips.
#pragma once

#include <QFileDevice>
#include <QString>

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    bool works() const { return m_works; }

private:
    QString m_path;
    QString m_parent;
    QFileDevice::Permissions m_permissions;
    QFileDevice::Permissions m_parentPermissions;
    bool m_asOtherUser = false;
    bool m_works = false;
};
