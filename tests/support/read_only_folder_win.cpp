// Windows keeps writing into a folder marked read-only: the test that needs one skips.
#include "support/read_only_folder.h"

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path) { }

ReadOnlyFolder::~ReadOnlyFolder() = default;
