/*
 * Shares one 3-second deadline among all RefreshBudget objects alive at once: the first one opens
 * it, later ones reuse it, and the last to go closes it.
 */
#include "core/server/refresh_budget.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <optional>

namespace {

std::optional<QDeadlineTimer> current;
int holders = 0;

} // namespace

RefreshBudget::RefreshBudget()
{
    if (holders++ == 0)
        current = QDeadlineTimer(kRefreshMs);
}

RefreshBudget::~RefreshBudget()
{
    if (--holders == 0)
        current.reset();
}

FetchLimits RefreshBudget::limits(qsizetype maxBytes) const
{
    FetchLimits limits;
    limits.maxBytes = maxBytes;
    // With 1200 ms left and a longer usual timeout, a download gets 1200 ms.
    limits.timeoutMs
        = std::min<long>(limits.timeoutMs, static_cast<long>(current->remainingTime()));
    return limits;
}
