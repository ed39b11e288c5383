/*
 * Makes a folder read-and-enter only for everyone and lets others read and enter its parent; as
 * root it also switches the effective user to kNobody, since root would write anyway. The
 * destructor first returns to root and then restores both folders' permissions.
 */
#include "support/read_only_folder.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : m_path(path), m_parent(QFileInfo(path).absolutePath()),
      m_permissions(QFile::permissions(path)), m_parentPermissions(QFile::permissions(m_parent))
{
    const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(m_path, readAndEnter);
    QFile::setPermissions(m_parent, m_parentPermissions | QFile::ExeOther | QFile::ReadOther);
    if (geteuid() == 0)
        m_asOtherUser = seteuid(kNobody) == 0;
    // works() is true whenever the process is not effectively root, so a failed switch leaves it
    // false.
    m_works = geteuid() != 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Without root back the old permissions cannot be set again, so they are left as they are.
    if (m_asOtherUser && seteuid(0) != 0)
        return;
    QFile::setPermissions(m_path, m_permissions);
    QFile::setPermissions(m_parent, m_parentPermissions);
}
