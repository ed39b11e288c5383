/*
 * Lowers the process's soft file-size limit to the given bytes, keeps the hard limit and ignores
 * SIGXFSZ; the destructor puts back both limits and the previous handler.
 */
#include "support/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    m_previousSoft = previous.rlim_cur;
    m_previousHard = previous.rlim_max;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited { static_cast<rlim_t>(bytes), previous.rlim_max };
    // A soft limit above the hard one is refused, and works() then stays false.
    m_works = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit previous { static_cast<rlim_t>(m_previousSoft),
                            static_cast<rlim_t>(m_previousHard) };
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, m_previousHandler);
}
