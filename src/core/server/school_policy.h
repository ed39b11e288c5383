// The school's policy for every computer in server mode: policy.ini in the server's zvonok
// folder, downloaded with the list and cached in the server folder beside it, so a computer that
// starts without the server keeps it. What it may say:
//   password=pbkdf2-sha256$ITERATIONS$SALT$HASH   the administrator's password on every computer
// A policy removed from the server (404) removes the cache and what it set; a failed download
// keeps the cached one.
#pragma once

#include <QString>

namespace SchoolPolicy {

inline const QString kFile = QStringLiteral("policy.ini");

// The password line the policy sets; empty when it sets none or its line is no password hash.
QString passwordLine(const QString &content);
// What the administrator must be told of a policy that means to lock and cannot: its password
// line is no hash (the password itself, say). Empty when there is nothing to tell.
QString problem(const QString &content);

QString cachePath(); // the server folder's policy.ini
// Keeps what the server sent; an empty text (no policy on the server) removes the cache.
void saveCache(const QString &content);
QString cachedPasswordLine();

} // namespace SchoolPolicy
